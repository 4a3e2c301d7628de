#pragma once

// The engine's classes for headers that only name them.
namespace engine {

class Engine;

// app, log, host
class App;
class Clock;
class CostClock;
class Hooks;
class WordFilter;
class Logger;
class HostBridge;
class ChannelConfig;
class HttpClient;
struct PlatformFacts;

// storage, resource, net
class FileSystem;
class KeyValueStore;
class ResourceCache;
class NetConnection;
class PacketReader;

// actions
class Action;
class IntervalAction;
class ActionTarget;
class ActionManager;

// scene, render
class Node;
class Scene;
class Pather;
class HitShapeIndex;
class SceneRenderSettings;
class SceneSystem;
class Camera;
class Viewport;
class Effect;
class EndlessSceneLoader;
struct PostEffectSettings;
class DebugOverlay;
class QualityService;
class Renderer;

// ui, input, audio
class UISystem;
class LayoutLoader;
class LayoutReader;
class Widget;
struct WidgetEvent;
class Button;
class CheckBox;
class EditBox;
class Label;
class Picture;
class ProgressBar;
class RichLabel;
class ScrollView;
class ListView;
class VideoPlayer;
class InputSystem;
struct InputNotice;
class AudioController;

} // namespace engine
