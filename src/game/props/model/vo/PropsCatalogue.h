#pragma once
#include <cstdint>

class PropsBaseVo;

// Where an item finds its template by template id. The item service, `PropsManager`, is the
// catalogue; an item reads it through this so it need not know the service.
class PropsCatalogue {
public:
    // Null for a template id the table lacks.
    virtual const PropsBaseVo* getPropsBaseVoByTid(int64_t tid) = 0;

    // The catalogue of the live context; null before the item service is created.
    static PropsCatalogue* find();

protected:
    ~PropsCatalogue() = default;
};
