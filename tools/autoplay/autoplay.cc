#include "tools/autoplay/autoplay.h"

#include <cmath>
#include <optional>

#include "engine/ads/ad_sdk.h"
#include "engine/ads/video_ad_service.h"
#include "engine/analytics/analytics_service.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/platform/headless_runner.h"
#include "engine/prefs.h"
#include "engine/prefs/preference_store.h"
#include "engine/pressable.h"
#include "tools/autoplay/dump.h"

namespace autoplay {
namespace {

using nlohmann::ordered_json;

// One output line. Texts from outside (script lines, file names, stored records, log lines)
// need not be UTF-8: each invalid byte becomes U+FFFD instead of aborting the run.
std::string Line(const ordered_json& line) {
  return line.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Writes one pref command through the given setters (the running game's store, or the store
// file before the game starts).
template <typename SetInt, typename SetText, typename Delete>
void WritePref(const Command& c, SetInt set_int, SetText set_text, Delete erase) {
  if (c.pref == "int") {
    set_int(c.text, c.count);
  } else if (c.pref == "text") {
    set_text(c.text, c.value);
  } else {
    erase(c.text);
  }
}

class Session {
 public:
  Session(engine::HeadlessRunner& runner, std::ostream& out) : runner_(runner), out_(out) {}

  void Emit(const char* key, ordered_json value) {
    ordered_json line;
    line["frame"] = runner_.frame();
    line[key] = std::move(value);
    out_ << Line(line) << '\n';
  }
  void Error(const Command& command, const std::string& message) {
    failed_ = true;
    Emit("error", "line " + std::to_string(command.line) + ": " + message);
  }
  bool failed() const { return failed_; }

  /// Runs one command; false when the script must end (the application quit).
  bool Run(const Command& c) {
    using Kind = Command::Kind;
    switch (c.kind) {
      case Kind::kInvalid:
        Error(c, c.text);
        break;
      case Kind::kFrames:
        runner_.Frames(c.count);
        break;
      case Kind::kWait:
        runner_.Frames(
            static_cast<int>(std::llround(c.seconds / engine::HeadlessRunner::kFrameTime)));
        break;
      case Kind::kTap:
        runner_.PointerDown({c.x, c.y});
        runner_.Frames(1);
        runner_.PointerUp({c.x, c.y});
        runner_.Frames(1);
        break;
      case Kind::kPress:
        Press(c);
        break;
      case Kind::kKeyBack:
        runner_.BackKeyDown();
        runner_.Frames(1);
        runner_.BackKeyUp();
        runner_.Frames(1);
        break;
      case Kind::kKey:
        runner_.Key(static_cast<SDL_Scancode>(c.code), true);
        runner_.Frames(1);
        runner_.Key(static_cast<SDL_Scancode>(c.code), false);
        runner_.Frames(1);
        break;
      case Kind::kPad:
        runner_.PadButton(static_cast<SDL_GameControllerButton>(c.code), true);
        runner_.Frames(1);
        runner_.PadButton(static_cast<SDL_GameControllerButton>(c.code), false);
        runner_.Frames(1);
        break;
      case Kind::kAppPause:
        runner_.world().NotifyApplicationPause(true);
        break;
      case Kind::kAppResume:
        runner_.world().NotifyApplicationPause(false);
        break;
      case Kind::kAppQuit:
        runner_.world().NotifyApplicationQuit();
        return false;
      case Kind::kNet:
        engine::Device::SetNetworkOverride(c.on);
        break;
      case Kind::kDump:
        Emit("dump", DumpWorld(runner_.world()));
        break;
      case Kind::kStats:
        Emit("stats", WorldStats(runner_.world()));
        break;
      case Kind::kAds:
        Ads(c);
        break;
      case Kind::kPref:
        WritePref(
            c, [](const std::string& key, int value) { engine::Prefs::SetInt(key, value); },
            [](const std::string& key, const std::string& value) {
              engine::Prefs::SetString(key, value);
            },
            [](const std::string& key) { engine::Prefs::DeleteKey(key); });
        break;
      case Kind::kDraw:
        runner_.Draw();
        Emit("drawn", true);
        out_.flush();  // at once, so a reader can time it
        break;
      case Kind::kScreenshot:
        if (runner_.Screenshot(c.text)) {
          Emit("screenshot", c.text);
        } else {
          Error(c, "cannot write screenshot '" + c.text + "'");
        }
        break;
    }
    return !runner_.world().quit_requested();
  }

 private:
  // Sets what the local ad services answer: fill on and at once ("ready"), off ("none"), or
  // for videos what the next one does.
  void Ads(const Command& c) {
    auto* sdk = runner_.world().GetSystem<engine::AdSdk>();
    auto* videos = runner_.world().GetSystem<engine::VideoAdService>();
    using Kind = engine::VideoAdService::PlacementKind;
    using Script = engine::VideoAdService::Script;
    const bool fill = c.value != "none";
    if (c.pref == "interstitial") {
      if (sdk) sdk->SetFill(engine::AdSdk::Kind::kInterstitial, fill, fill);
      if (videos) videos->SetFill(Kind::kInterstitial, fill, fill);
      return;
    }
    if (!videos) return;
    videos->SetFill(Kind::kRewarded, fill, fill);
    videos->SetNextVideo(c.value == "finish" ? Script::kFinish
                         : c.value == "skip" ? Script::kSkip
                         : c.value == "fail" ? Script::kFail
                                             : Script::kPlay);
  }

  void Press(const Command& c) {
    engine::GameObject* object = runner_.world().FindObject(c.text);
    if (!object) return Error(c, "no object at '" + c.text + "'");
    if (!object->activeInHierarchy()) return Error(c, "'" + c.text + "' is inactive");
    engine::Pressable* button = nullptr;
    for (const auto& component : object->components()) {
      if ((button = dynamic_cast<engine::Pressable*>(component.get()))) break;
    }
    if (!button) return Error(c, "'" + c.text + "' is not a button");
    if (!button->interactable()) return Error(c, "'" + c.text + "' is not interactable");
    button->Press();
  }

  engine::HeadlessRunner& runner_;
  std::ostream& out_;
  bool failed_ = false;
};

}  // namespace

int RunScript(const engine::AppDefinition& app, const std::vector<Command>& script,
              const Options& options, std::ostream& out) {
  engine::Device::SetNetworkOverride(std::nullopt);
  engine::HeadlessRunner* runner_ptr = nullptr;
  std::int64_t last_frame = 0;
  std::unique_ptr<Session> session;
  // Log lines are captured from the very start, so start-up messages appear too, and to the
  // very end: the world's last save may log while it is being destroyed, when only the frame
  // number kept before the teardown may be read.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& text) {
    ordered_json line;
    line["frame"] = runner_ptr ? runner_ptr->frame() : last_frame;
    line["log"] = {{"level", engine::LogLevelName(level)}, {"text", text}};
    out << Line(line) << '\n';
  });
  // Pref commands at the head of the script are written before the game starts, so the game
  // reads them as a store it saved itself.
  size_t first = 0;
  if (!options.data_dir.empty()) {
    std::optional<engine::PreferenceStore> store;
    for (; first < script.size() && script[first].kind == Command::Kind::kPref; ++first) {
      if (!store) store.emplace(options.data_dir);
      WritePref(
          script[first], [&](const std::string& key, int value) { store->SetInt(key, value); },
          [&](const std::string& key, const std::string& value) { store->SetString(key, value); },
          [&](const std::string& key) { store->DeleteKey(key); });
    }
    if (store) store->Flush();
  }
  std::string error;
  engine::World::Options world_options;
  world_options.seed = options.seed;
  world_options.data_dir = options.data_dir;
  world_options.content_dir = options.content_dir;
  auto runner = engine::HeadlessRunner::Create(app, world_options, &error, options.output);
  int status = 0;
  if (!runner) {
    out << Line(ordered_json{{"frame", 0}, {"error", "cannot start: " + error}}) << '\n';
    status = 2;
  } else {
    runner_ptr = runner.get();
    session = std::make_unique<Session>(*runner, out);
    if (auto* analytics = runner->world().GetSystem<engine::AnalyticsService>()) {
      Session* s = session.get();
      analytics->SetObserver([s](const engine::AnalyticsService::Event& event) {
        s->Emit("analytics", {{"event", event.name}, {"parameters", event.parameters}});
      });
    }
    Session* s = session.get();
    const auto print_ad = [s](const engine::AdReport& report) {
      s->Emit("ad",
              {{"service", report.service}, {"kind", report.kind}, {"result", report.result}});
    };
    if (auto* sdk = runner->world().GetSystem<engine::AdSdk>()) sdk->SetObserver(print_ad);
    if (auto* videos = runner->world().GetSystem<engine::VideoAdService>()) {
      videos->SetObserver(print_ad);
    }
    for (size_t i = first; i < script.size(); ++i) {
      if (!session->Run(script[i])) break;
    }
    status = session->failed() ? 1 : 0;
    // Teardown: nothing may reach the session or the runner once they start to go. The
    // observers are cut first, the log sink stops reading the runner, the world (whose last
    // save may log) goes, and only then the session.
    last_frame = runner->frame();
    if (auto* analytics = runner->world().GetSystem<engine::AnalyticsService>()) {
      analytics->SetObserver(nullptr);
    }
    if (auto* sdk = runner->world().GetSystem<engine::AdSdk>()) sdk->SetObserver(nullptr);
    if (auto* videos = runner->world().GetSystem<engine::VideoAdService>()) {
      videos->SetObserver(nullptr);
    }
    runner_ptr = nullptr;
    runner.reset();
    session.reset();
  }
  out.flush();
  engine::Log::SetSink(std::move(previous));
  return status;
}

}  // namespace autoplay
