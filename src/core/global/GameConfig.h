#pragma once
#include <optional>
#include <string>

// The build-time switches and constants, one member per key, named as the key.
// Every run starts from these defaults; a few are overwritten at start.
struct GameConfig {
    bool DebugGrid = false;
    bool DebugHud = false;
    bool DebugStats = false;
    bool DebugHitShape = true;
    bool DebugTouchShape = true;
    bool DebugNavmesh = false;
    bool DebugSceneObjDraw = false;
    bool DebugShowDetailBatch = false;
    bool DebugThingCount = true;
    bool DebugSocket = true;
    bool DebugTimer = true;
    bool DebugEvent = true;
    bool ClientLimitThingArea = false;
    bool DebugResourceLoad = true;
    bool SHOW_GM = false;
    bool GM_ALPHA_0 = false;
    bool UseNavPoint = true;
    bool FrameOptimize = true;
    bool CanPlayerEffect = true;
    bool AllActorRealtimeShadow = false;
    std::optional<int> LogLevel = 2;
    int LogLevel_Win = 2;
    int LogLevel_Android = 2;
    int LogLevel_IOS = 1;
    std::optional<int> MaxFPS_Android = 40;
    std::optional<int> MaxFPS_IOS = 40;
    std::optional<int> MaxFPS_Win = 45;
    std::optional<int> MinFPS = 1;
    int QualityLevel_0 = 0;
    int QualityLevel_1 = 1;
    int QualityLevel_2 = 2;
    int QualityLevel_3 = 3;
    int PlatformId = 7;
    int ChannelId = 10;
    int SubChannelId = 10;
    int Limit9GridPlayerCount = 30;
    std::optional<std::string> GmsWebUrl;
    std::optional<std::string> MgrWebUrl;
    std::optional<std::string> SdkWebUrl;
    // The host is a deployment setting; the channel configuration overrides it.
    std::string ChatVoiceServer = "https://voice.invalid/Index";
    bool SDKLogin = true;
    bool ReqWebServerList = true;
    bool HideLocalServerList = true;
    int Win32WinHeight = 720;
    int Win32WinWidth = 1280;
    bool Debug = true;
    bool SHOW_SCRIPT_ERROR = false;
    bool IS_SHOW_PROPS_GET_LOG = false;
    bool CanDeleteRole = false;
    int CameraMode = 1;
    int CameraMode_None = 0;
    int CameraMode_Normal = 1;
    int CameraMode_All = 2;
};
