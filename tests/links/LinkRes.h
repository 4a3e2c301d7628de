#pragma once
#include <optional>
#include <string>

#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/chat/ChatEvents.h"
#include "game/equip/EquipEvents.h"
#include "game/event/Event.h"
#include "game/scene/SceneConst.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// The resources of the link tests: the shipped ones with the language rows of the links'
// toasts, each row's text its id in brackets followed by its placeholder, "[1048:{0}]". A
// test's client starts on them with `Start::Loaded`.
FixtureOptions linkRes();

// Listens to every open event the links send. A tab request shows as "{field=value,...}"
// with the fields that are set.
void hearOpenEvents(BusRecorder& rec);
std::string busText(const BusRecorder& rec, const TabRequest& r);
std::string busText(const BusRecorder& rec, SceneConst::SceneType s);
// The chat window's arguments as "{channel=..,link=type}" with the fields that are set.
std::string busText(const BusRecorder& rec, const OpenChatArgs& a);
