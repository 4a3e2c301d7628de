/*
 * Sends argument-free events from a model to its context's global bus.
 */
#include "core/framework/Model.h"

Model::Model(AppContext& ctx) : mCtx(ctx) {}
Model::~Model() = default;

void Model::dispatchGlobalEvent(const EventName<>& type) { mCtx.globalEvents().dispatchEvent(type); }
