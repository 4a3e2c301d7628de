#pragma once

// The core's classes for headers that only name them.

// common
class AppContext;
class Async;
class Co;
class ErrorHandler;
class EventCollector;
class ExecutionHook;
class Network;
class Timer;
class UserStorage;

// global
class Audio;
class ConfigTables;
class FeatureRegistry;
class Game;
class GameScene;
class GlobalEventSet;
class Input;
class ModulesDefine;
struct CoreHooks;
struct ViewTargetRecord;

// framework, ui
class Controller;
class Model;
class NewOpenTipSource;
class View;
class UI;
class UIList;
struct UIRow;

// configuration tables
namespace cfg {
class Table;
class View;
} // namespace cfg
