#include "core/framework/Model.h"

Model::Model() = default;
Model::~Model() = default;

void Model::dispatchGlobalEvent(const EventName<>& type) { AppContext::current().globalEvents().dispatchEvent(type); }
