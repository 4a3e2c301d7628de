#pragma once
#include <memory>
#include <string>
#include <vector>

class PropsVo;
class View;

// The boss pages' drop rows: slots named by a prefix and 1..n, each holding a pooled item cell
// at 0.8 without its count. A slot past the list gives its cell back and hides, so that a
// shorter list never shows the items of the boss before.
namespace BossDropSlots {

void fill(const View& view, const std::vector<std::shared_ptr<const PropsVo>>& list, const std::string& prefix,
          int slots, bool glowRare);
// Every cell of the row back to the pool.
void release(const View& view, const std::string& prefix, int slots);

} // namespace BossDropSlots
