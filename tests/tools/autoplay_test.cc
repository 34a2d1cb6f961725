/*
 * Tests the autoplay tool at two levels. The fixture tests call RunScript in this process against
 * a small made-up game whose probes turn input and application notices into log lines; the
 * script's output is parsed back into JSON and compared with what each command should have caused.
 * The process tests run the built tool through a shell instead, for what shows only from outside:
 * exit status, stderr, files on disk, refused writes and whether two runs print the same. State
 * passes between runs only through a data folder, so the tests clear theirs before use.
 */
#include "tools/autoplay/autoplay.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/prefs/preference_store.h"
#include "engine/pressable.h"
#include "engine/world.h"

namespace autoplay {
namespace {

using nlohmann::json;

// A button that counts its presses in the preferences and can be switched off.
class TestButton : public engine::Behaviour, public engine::Pressable {
 public:
  // Cleared for Menu/Off in TestApp, which gives the script a button that is found and active but
  // refuses the press.
  bool enabled_for_press = true;
  bool interactable() const override { return enabled_for_press; }
  // The count lives in the preferences rather than in a member, so a dump shows it and a later run
  // on the same data folder goes on from it. A key that was never set counts as 0, so the first
  // press gives 1.
  void Press() override {
    engine::Prefs::SetInt("presses", engine::Prefs::GetInt("presses") + 1);
    engine::Log::Info("pressed");
  }
  // Appears in the dump under this object's components; the first test reads it as
  // components[0]["interactable"].
  void DumpState(nlohmann::ordered_json& out) const override {
    out["interactable"] = interactable();
  }
};

// Stands for a kill: its press sends the process SIGTERM, as `kill` would during a run.
class KillButton : public engine::Behaviour, public engine::Pressable {
 public:
  bool interactable() const override { return true; }
  // raise delivers the signal to the calling thread before it returns, so the press ends with the
  // signal already handled. It relies on a SIGTERM handler being in place during the run: the
  // default action would end the test program itself.
  void Press() override { std::raise(SIGTERM); }
};

// Records the pointer events and the back key the world sees.
class InputProbe : public engine::System {
 public:
  void OnPointer(const engine::PointerEvent& event) override {
    // Coordinates are cut to whole numbers, so a tap at 100 200 logs "down 100,200" and then "up
    // 100,200". Every kind other than kDown is logged as "up".
    engine::Log::Info(
        std::string(event.kind == engine::PointerEvent::Kind::kDown ? "down " : "up ") +
        std::to_string(static_cast<int>(event.position.x)) + "," +
        std::to_string(static_cast<int>(event.position.y)));
  }
};

// Turns the back key and the application's pause, resume and quit notices into log lines, so their
// order can be compared with the script's.
class BackProbe : public engine::Behaviour {
 public:
  void Update() override {
    // Polled once per update, so a release is seen only if a frame runs after it; the key commands
    // run one frame after the press and one after the release.
    if (engine::Input::GetBackKeyUp()) engine::Log::Info("back released");
  }
  void OnApplicationPause(bool paused) override {
    engine::Log::Info(paused ? "paused" : "resumed");
  }
  void OnApplicationQuit() override { engine::Log::Info("quitting"); }
};

// Logs each action the world's behaviours see, by name.
class ActionProbe : public engine::Behaviour {
 public:
  void Update() override {
    using engine::Action;
    // The order here is the order of the log lines if two actions start in the same frame. The
    // scripts press one key at a time, so each press gives a single name.
    const std::pair<Action, const char*> names[] = {
        {Action::kConfirm, "confirm"}, {Action::kUp, "up"},       {Action::kDown, "down"},
        {Action::kLeft, "left"},       {Action::kRight, "right"}, {Action::kPause, "pause"},
        {Action::kItem, "item"}};
    for (const auto& [action, name] : names) {
      if (engine::Input::GetActionDown(action)) engine::Log::Info(name);
    }
  }
};

// Builds the smallest game that reaches each outcome of a press command: a working button, one
// that refuses, an inactive one, an object that is no button, and one that raises the signal. The
// creation order matters, because the first test expects the dump to list the objects in it and
// finds Menu/Off at index 2.
engine::AppDefinition TestApp() {
  engine::AppDefinition app;
  app.install = [](engine::World& world, SDL_Renderer*) {
    world.AddSystem<InputProbe>();
    world.registry().Register("Root", [](engine::Scene& scene) {
      engine::GameObject* menu = scene.CreateObject("Menu");
      menu->AddComponent<BackProbe>();
      menu->AddComponent<ActionProbe>();
      scene.CreateObject("Go", menu)->AddComponent<TestButton>();
      scene.CreateObject("Off", menu)->AddComponent<TestButton>()->enabled_for_press = false;
      engine::GameObject* hidden = scene.CreateObject("Hidden", menu);
      hidden->AddComponent<TestButton>();
      // The button component is there all the same, so the press has to fail for being inactive
      // and not for lacking a button.
      hidden->SetActive(false);
      scene.CreateObject("Label", menu);
      scene.CreateObject("Kill", menu)->AddComponent<KillButton>();
    });
  };
  // Must be the name registered above, since the scene is looked up by it.
  app.root_scene = "Root";
  return app;
}

// Gives each test a data folder of its own, named after the test. It is removed before the test as
// well as after, so leftovers of a run that was cut short cannot change the stored values. Every
// Run in one test uses the same folder, which is what the tests of saved values rely on.
class AutoplayTest : public ::testing::Test {
 protected:
  AutoplayTest() {
    dir_ = std::filesystem::temp_directory_path() /
           ("autoplay-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
  }
  ~AutoplayTest() override { std::filesystem::remove_all(dir_); }

  // Runs the script; returns the JSON lines.
  std::vector<json> Run(const std::string& text, int* status) {
    std::istringstream in(text);
    std::ostringstream out;
    Options options;
    options.seed = 5;
    options.data_dir = dir_;
    *status = RunScript(TestApp(), ParseScript(in), options, out);
    std::vector<json> lines;
    std::istringstream result(out.str());
    // parse throws on a line that is not whole JSON, so a torn or malformed output line fails any
    // test that uses Run.
    for (std::string line; std::getline(result, line);) lines.push_back(json::parse(line));
    return lines;
  }
  // Collects what the lines hold under the key, in output order, skipping lines without it. Errors
  // are plain strings and are taken as they are; a log entry is an object and gives its "text"; an
  // object without "text", such as a dump, is given as its JSON. The key must hold a string or an
  // object, because value() throws on anything else.
  static std::vector<std::string> Values(const std::vector<json>& lines, const char* key) {
    std::vector<std::string> values;
    for (const json& line : lines) {
      if (!line.contains(key)) continue;
      values.push_back(line[key].is_string() ? line[key].get<std::string>()
                                             : line[key].value("text", line[key].dump()));
    }
    return values;
  }

  std::filesystem::path dir_;
};

TEST_F(AutoplayTest, CommandsDriveTheGameAndEveryFailureIsReported) {
  int status = -1;
  const auto lines = Run(R"(# comments and blank lines are skipped

frames 3
press Menu/Go
press Menu/Off      # not interactable
press Menu/Hidden   # inactive
press Menu/Label    # not a button
press Menu/Nothing
tap 100 200
key back
frames
jump 3
app pause
app resume
dump
app quit
frames 100
)",
                         &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Values(lines, "error"),
            (std::vector<std::string>{
                "line 5: 'Menu/Off' is not interactable", "line 6: 'Menu/Hidden' is inactive",
                "line 7: 'Menu/Label' is not a button", "line 8: no object at 'Menu/Nothing'",
                "line 11: usage: frames N (N >= 0)", "line 12: unknown command 'jump'"}));
  EXPECT_EQ(Values(lines, "log"),
            (std::vector<std::string>{"pressed", "down 100,200", "up 100,200", "back released",
                                      "paused", "resumed", "quitting"}));
  const json* dump = nullptr;
  for (const json& line : lines) {
    if (line.contains("dump")) dump = &line;
  }
  ASSERT_NE(dump, nullptr);
  EXPECT_EQ((*dump)["frame"], 7) << "3 frames, then a tap and a back key of two frames each";
  EXPECT_EQ((*dump)["dump"]["scenes"], json::array({"Root"}));
  EXPECT_EQ((*dump)["dump"]["prefs"]["presses"], 1);
  std::vector<std::string> paths;
  for (const json& object : (*dump)["dump"]["objects"]) paths.push_back(object["path"]);
  EXPECT_EQ(paths,
            (std::vector<std::string>{"Menu", "Menu/Go", "Menu/Off", "Menu/Label", "Menu/Kill"}))
      << "inactive objects are left out";
  EXPECT_EQ((*dump)["dump"]["objects"][2]["components"][0]["interactable"], false);
  // The fallbacks turn a last line that is no log entry into an empty text, so the check fails
  // with a readable message instead of throwing.
  EXPECT_EQ(lines.back().value("log", json::object()).value("text", ""), "quitting")
      << "nothing runs after app quit";
}

TEST_F(AutoplayTest, KeyAndPadCommandsTakeThePlayersPathAndUnknownNamesAreErrors) {
  int status = -1;
  const auto lines = Run(R"(key enter
key space
key down
key up
key left
key right
key p
key escape
pad a
pad b
pad x
pad y
pad start
pad down
key tab
pad z
frames 1
dump
)",
                         &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Values(lines, "log"),
            (std::vector<std::string>{"confirm", "confirm", "down", "up", "left", "right", "pause",
                                      "back released", "confirm", "back released", "item", "item",
                                      "pause", "down"}));
  EXPECT_EQ(
      Values(lines, "error"),
      (std::vector<std::string>{"line 15: usage: key back|enter|space|escape|up|down|left|right|p",
                                "line 16: usage: pad a|b|x|y|start|up|down|left|right"}));
  int dumped_at = -1;
  for (const json& line : lines) {
    if (line.contains("dump")) dumped_at = line["frame"];
  }
  // Fourteen of the sixteen key and pad lines are valid, at two frames each: 28, and "frames 1"
  // makes 29. The two unknown names take no frames.
  EXPECT_EQ(dumped_at, 29) << "each press takes two frames";
}

TEST_F(AutoplayTest, ScreenshotIsWrittenAndAnUnwritablePathIsAnError) {
  int status = -1;
  const auto png = dir_ / "shot.png";
  // Made before the run so that the first path can be written; the second path lies in a folder
  // that does not exist and must give the only error.
  std::filesystem::create_directories(dir_);
  const auto lines =
      Run("screenshot " + png.string() + "\nscreenshot /nonexistent-dir/x.png\n", &status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 100u);
  EXPECT_EQ(Values(lines, "error").size(), 1u);
}

TEST_F(AutoplayTest, ValuesPersistAcrossRunsInTheSameDataFolder) {
  int status = -1;
  Run("press Menu/Go\nframes 1\n", &status);
  EXPECT_EQ(status, 0);
  const auto lines = Run("press Menu/Go\ndump\n", &status);
  // The first run left 1 in the store when it ended, and the second adds its own press to it.
  // Nothing is printed after the dump, so it is the last line.
  EXPECT_EQ(lines.back()["dump"]["prefs"]["presses"], 2);
}

TEST_F(AutoplayTest, PrefCommandsWriteTheStoreBeforeAndDuringARun) {
  int status = -1;
  // The test game's root counts presses in "presses", read when the button is pressed.
  const auto lines =
      Run("pref int presses 41\npref text Coins not a number\npref delete nothing\n"
          "press Menu/Go\npref text name Big Claw\npref delete Coins\ndump\npref int\n",
          &status);
  EXPECT_EQ(status, 1);
  // The malformed last command prints its error after the dump, which leaves the dump second from
  // the end.
  const json& prefs = lines[lines.size() - 2]["dump"]["prefs"];
  EXPECT_EQ(prefs["presses"], 42);
  EXPECT_EQ(prefs["name"], "Big Claw");
  EXPECT_FALSE(prefs.contains("Coins"));
  EXPECT_EQ(Values(lines, "error").back(),
            "line 8: usage: pref int KEY N | pref text KEY TEXT | pref delete KEY");
}

TEST_F(AutoplayTest, AdCommandsAreCheckedAndNeedNoAdServices) {
  int status = -1;
  const auto lines = Run("ads interstitial ready\nads video skip\nads video maybe\nads\n", &status);
  EXPECT_EQ(status, 1);
  const std::vector<std::string> errors = Values(lines, "error");
  // The first two commands are well formed and must pass without an error, although this game
  // installs no ad service for them to act on. An unknown state and a missing one get different
  // usage texts.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0],
            "line 3: usage: ads interstitial ready|none | ads video ready|none|finish|skip|fail");
  EXPECT_EQ(errors[1], "line 4: usage: ads interstitial|video STATE");
}

TEST_F(AutoplayTest, TextThatIsNotUtf8IsReplacedInTheOutputNeverFatal) {
  int status = -1;
  const auto lines =
      Run("\xff\xfe\x80garbage\npress Menu/\xc3\nscreenshot /nonexistent-dir/\xe2\x82.png\n"
          "pref text name caf\xc3\n",
          &status);
  EXPECT_EQ(status, 1);
  const std::vector<std::string> errors = Values(lines, "error");
  // The pref line also holds a broken character but is a valid command, so it adds no error; its
  // text is stored, not judged.
  ASSERT_EQ(errors.size(), 3u);
  // Each of the three stray bytes becomes one U+FFFD, which is EF BF BD in UTF-8. The lone lead
  // byte in the next check likewise becomes a single one.
  EXPECT_EQ(errors[0], "line 1: unknown command '\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdgarbage'");
  EXPECT_EQ(errors[1], "line 2: no object at 'Menu/\xef\xbf\xbd'");
}

TEST_F(AutoplayTest, WaitsBeyondTheLongestAreErrorsAndAFullDiskFailsAScreenshot) {
  int status = -1;
  // 3600.5 lies just past the limit, while the other two are far beyond it. /dev/full can be
  // opened but every write to it fails with "no space left", so the error must come from checking
  // the writes, not just the open.
  const auto lines =
      Run("wait 3600.5\nwait 35791394\nwait 1e9\nscreenshot /dev/full\ndump\n", &status);
  EXPECT_EQ(status, 1);
  const std::vector<std::string> errors = Values(lines, "error");
  ASSERT_EQ(errors.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(errors[i], "line " + std::to_string(i + 1) + ": wait: at most 3600 seconds");
  }
  EXPECT_EQ(errors[3], "line 4: cannot write screenshot '/dev/full'");
  EXPECT_EQ(lines.back()["frame"], 0) << "no wait ran";
}

TEST_F(AutoplayTest, SigtermSavesAndEndsTheRunBeforeTheNextFrame) {
  int status = -1;
  const auto lines = Run("press Menu/Go\npress Menu/Kill\nframes 100000\ndump\n", &status);
  const std::vector<std::string> logs = Values(lines, "log");
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back(), "quitting") << "told it quits, like a window close";
  EXPECT_TRUE(Values(lines, "dump").empty()) << "nothing runs after the signal";
  // The press sends the signal at frame 0, and the long frames command after it must not run even
  // one frame.
  EXPECT_EQ(lines.back()["frame"], 0);
  // A second run on the same folder reads back what the first one saved as it ended.
  const auto again = Run("dump\n", &status);
  EXPECT_EQ(again.back()["dump"]["prefs"]["presses"], 1) << "the press was saved";
}

#ifdef AUTOPLAY_PATH
// Runs a shell command and returns its standard output, or an empty string if the shell cannot be
// started. The exit status is dropped when the pipe closes, so callers append an echo of $? to the
// command and look for it in the text; stderr is included only where the command redirects it.
std::string RunProcess(const std::string& command) {
  std::array<char, 4096> buffer;
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
  return output;
}

TEST(AutoplayProcessTest, SameSeedAndScriptGiveTheSameOutput) {
  const std::string script =
      "frames 30\ntap 640 500\nwait 1.5\ndump\nkey back\nframes 20\ndump\nbogus\n";
  std::string escaped;
  // printf turns each \n back into a line break. Only line breaks are escaped, so the script must
  // not contain a single quote, a percent sign or a backslash.
  for (char c : script) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
  const std::string run = "printf '" + escaped + "' | " AUTOPLAY_PATH " --seed 11; echo status=$?";
  const std::string first = RunProcess(run);
  const std::string second = RunProcess(run);
  EXPECT_EQ(first, second);
  EXPECT_NE(first.find("\"dump\""), std::string::npos);
  // The unknown last command makes the status 1, which also shows that the script was read to its
  // end and that equal outputs are not just two failed starts.
  EXPECT_NE(first.find("status=1"), std::string::npos) << first;
}

// The physics keeps resting goods asleep and apart, lays out only after changes and caches
// what the hierarchy tells; none of it may change what a seed plays. A full level-30 field
// (mice running into goods), catches and thrown bombs, dumped along the way, twice.
TEST(AutoplayProcessTest, AFullFieldWithMiceCatchesAndBombsPlaysTheSameEveryRun) {
  // The pref line has to come before the button press that continues from the stored level. Object
  // paths are looked up as written, so the button's name must stay spelt as it is in the scene.
  std::string script =
      "pref text OperationSettings {\"Level\":30,\"TotalScore\":0,\"TargetScore\":0,"
      "\"BombCount\":4,\"IsFirstTime\":false}\n"
      "frames 90\npress MainMenu/Buttons/ContineButton\nframes 2\ndump\nframes 70\n";
  for (int i = 0; i < 8; ++i) {
    script +=
        "tap 640 500\nwait 0.9\npress ItemBar/ItemBarCanvas/Item0\nframes 1\ndump\nwait 1.5\n";
  }
  script += "wait 5\ndump\n";
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("autoplay-same-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "script.txt";
  { std::ofstream(file) << script; }
  const std::string run = AUTOPLAY_PATH " --seed 7 --script " + file.string() + "; echo status=$?";
  const std::string first = RunProcess(run);
  const std::string second = RunProcess(run);
  std::filesystem::remove_all(dir);
  // Compared as a plain condition, so a difference prints the short message and not both outputs,
  // which hold ten dumps each. The echoed status is part of the text and is compared too.
  EXPECT_TRUE(first == second) << "the two runs differ";
  EXPECT_NE(first.find("\"type\":\"MonsterController\""), std::string::npos) << "mice ran";
  EXPECT_NE(first.find("\"type\":\"Bomb\""), std::string::npos) << "a bomb flew";
  size_t dumps = 0;
  for (size_t at = first.find("\"dump\""); at != std::string::npos;
       at = first.find("\"dump\"", at + 1)) {
    ++dumps;
  }
  // One dump before the loop, one in each of its eight turns and one at the end make 10. A smaller
  // count means that the script ended early, which two equal runs would not reveal.
  EXPECT_EQ(dumps, 10u) << first.substr(0, 400);
}

// Another output shape shows the whole 1280x720 screen fitted and centred, black bars on the
// sides that are left over, as a window of that size does.
// From 4:3 to the widest monitors the screen takes the picture's shape and fills it; only
// shapes beyond that range are letterboxed, to the nearest end of it.
TEST(AutoplayProcessTest, ScreenshotHasTheAskedSizeWithTheScreenFittedInside) {
  struct Case {
    int width, height;
    SDL_Rect screen;  // where the logical screen lands
  };
  // For 3200x1000 the widest shape gives a width of 1000 * 1720 / 720, about 2389, and (3200 -
  // 2389) / 2 leaves 405 at the left. For 800x800 the 4:3 shape gives a height of 600 and bars of
  // 100. 2560x1080 is about 2.37 to 1, just inside the limit of about 2.39, so it has no bars.
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     {2400, 1080, {0, 0, 2400, 1080}},
      {2560, 1080, {0, 0, 2560, 1080}},   {1024, 768, {0, 0, 1024, 768}},
      {3200, 1000, {405, 0, 2389, 1000}},  // wider than 1720x720: bars at the sides
      {800, 800, {0, 100, 800, 600}},      // narrower than 4:3: bars above and below
  };
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("autoplay-size-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    const auto png = dir / (size + ".png");
    const std::string output =
        RunProcess("printf 'frames 40\\nscreenshot " + png.string() +
                   "\\n' | " AUTOPLAY_PATH " --size " + size + "; echo status=$?");
    ASSERT_NE(output.find("status=0"), std::string::npos) << output;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(png.string().c_str()),
                                                              SDL_FreeSurface);
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so the loop can
    // read the colours by index whatever format the PNG was loaded in.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, c.width);
    EXPECT_EQ(rgba->h, c.height);
    int lit_inside = 0, inside = 0, lit_outside = 0;
    for (int y = 0; y < rgba->h; y += 4) {
      // Steps by the pitch and not by 4 * w, since a surface's rows may be padded.
      const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; x += 4) {
        const Uint8* p = row + 4 * x;
        const bool lit = p[0] + p[1] + p[2] > 24;
        const SDL_Point point{x, y};
        // The right and bottom edges of the rectangle count as outside. Sampling every fourth
        // pixel leaves room for rounding at the edges: with a screen from 405 to 2793, the nearest
        // samples are 404 and 2796 outside, 408 and 2792 inside.
        if (SDL_PointInRect(&point, &c.screen)) {
          ++inside;
          lit_inside += lit;
        } else {
          lit_outside += lit;
        }
      }
    }
    EXPECT_GT(lit_inside, inside * 9 / 10) << "the menu's backdrop fills the screen";
    EXPECT_EQ(lit_outside, 0) << "the bars are black";
  }
  std::filesystem::remove_all(dir);
  // A width of zero is refused as a bad argument, with status 2, before any script matters.
  EXPECT_NE(
      RunProcess("printf '' | " AUTOPLAY_PATH " --size 0x720; echo status=$?").find("status=2"),
      std::string::npos);
}

// A scratch folder of the running test, named after it and the process.
std::filesystem::path Scratch() {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("autoplay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
       "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Whether this process may make a small file system of its own (a tmpfs in a mount namespace
// of its own, which needs no privileges where user namespaces are allowed).
bool CanMountPrivately(const std::filesystem::path& at) {
  std::filesystem::create_directories(at);
  return RunProcess("unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs " + at.string() +
                    "' 2>/dev/null && echo yes") == "yes\n";
}

// The disk refuses the game's saves in different ways; each time the run must end as any other
// (status 0: every command worked), its output whole JSON lines saying the save failed, and what
// was on the disk before must be left as it was.
TEST(AutoplayProcessTest, ARunWhoseLastSaveFailsExitsCleanly) {
  const auto scratch = Scratch();
  const auto data = scratch / "data";
  // New game saves a small store (a few hundred bytes); the large text then makes the last
  // save too big for the disks below.
  const std::string script_path = (scratch / "script.txt").string();
  {
    // The text is 300 KiB, more than the 256 KiB file system or the file size limit can take,
    // while the small save of the new game fits. The pref command itself must still succeed: only
    // the save fails.
    std::ofstream(script_path) << "frames 120\npress MainMenu/Buttons/NewGameButton\nwait 2\n"
                               << "pref text Big " << std::string(300 * 1024, 'x')
                               << "\nframes 3\napp quit\n";
  }
  const std::string run = AUTOPLAY_PATH " --data-dir " + data.string() + " --script " + script_path;
  const std::string out = (scratch / "out.jsonl").string();
  const bool private_mounts = CanMountPrivately(scratch / "probe");
  struct Case {
    const char* name;
    std::string command;  // runs the tool with its standard output in `out`
    // Decides, for cases without a mount of their own, whether the store is opened afterwards to
    // look for the new game's save.
    bool first_save_works;
    bool needs_private_mount = false;
  };
  // `ulimit -f` stands for a full disk as root too; SIGXFSZ is ignored so that writes fail
  // with EFBIG instead of killing the tool.
  const auto tmpfs = [&](const std::string& options) {
    // Leaves a single quote open after the mount; each case that uses it has to close the quote at
    // the end of its command. The tool then runs inside the namespace where the small file system
    // covers the data folder.
    return "unshare -rm sh -c 'mount -t tmpfs -o " + options + " tmpfs " + data.string() + " && ";
  };
  // An ignored signal stays ignored across exec, so the trap set in the shell holds for the tool.
  // In the full file system the filler takes 200 of 256 KiB, leaving about 56: enough for the
  // first save, not for the 300 KiB one. The output file lies outside the data folder, so it can
  // still be written and read after the mount is gone.
  const Case cases[] = {
      {"file size limit", "sh -c \"trap '' XFSZ; ulimit -f 64; exec " + run + "\" >" + out, true},
      {"full file system",
       tmpfs("size=256k") + "dd if=/dev/zero of=" + data.string() +
           "/filler bs=1k count=200 2>/dev/null && " + run + " >" + out + "'",
       true, true},
      {"read-only file system", tmpfs("size=256k,ro") + run + " >" + out + "'", false, true},
      {"data folder beneath a file",
       AUTOPLAY_PATH " --data-dir " + (scratch / "file" / "data").string() + " --script " +
           script_path + " >" + out,
       false},
  };
  { std::ofstream(scratch / "file") << "not a folder"; }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_private_mount && !private_mounts) {
      // Only this case is passed over; GTEST_SKIP would leave the whole test and lose the cases
      // that need no mount.
      std::printf("skipped (no private tmpfs can be mounted here): %s\n", c.name);
      continue;
    }
    // Each case starts from an empty store, so a save found afterwards was made by that case.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::string status = RunProcess(c.command + "; echo $?");
    EXPECT_EQ(status, "0\n") << "exits like any run, by its commands' status, never a signal";
    std::ifstream output(out, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(output), {});
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << "the last line is whole";
    std::istringstream lines(text);
    int warnings = 0;
    bool saved_level = false;
    for (std::string line; std::getline(lines, line);) {
      // With exceptions off, a broken line comes back as a discarded value, which the next check
      // reports with the start of the line.
      const json parsed = json::parse(line, nullptr, false);
      ASSERT_FALSE(parsed.is_discarded()) << line.substr(0, 200);
      EXPECT_FALSE(parsed.contains("error")) << line.substr(0, 200);
      const std::string log = parsed.value("log", json::object()).value("text", "");
      warnings += log.find("write failed") != std::string::npos;
      saved_level |= log.find("saved again") != std::string::npos;
    }
    EXPECT_GE(warnings, 1) << "the failed save is said";
    EXPECT_FALSE(saved_level) << "and never claimed to have worked";
    // A private file system vanishes with its namespace, leaving the folder beneath it untouched,
    // so there is no store to look at for those cases.
    if (c.first_save_works && !c.needs_private_mount) {
      const engine::PreferenceStore store(data);
      EXPECT_TRUE(store.HasKey("OperationSettings")) << "the new game's save is kept";
      EXPECT_FALSE(store.HasKey("Big"));
    }
  }
  std::filesystem::remove_all(scratch);
}

TEST(AutoplayProcessTest, BadArgumentsAreOneLineErrorsWithStatusTwo) {
  const auto scratch = std::filesystem::temp_directory_path() / "autoplay-bad-arguments";
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  const std::string file = (scratch / "file").string();
  { std::ofstream(file) << "dump\n"; }
  // Each entry is pasted into a shell command, so the quotes are the shell's: '' passes an empty
  // argument and ' 5' one with a leading space. 18446744073709551616 is 2^64, one more than an
  // unsigned 64-bit number can hold. /dev/zero never ends, so it has to be refused rather than
  // read through.
  const std::string cases[] = {
      "--seed -1",
      "--seed 123456789012345678901234567890",
      "--seed 12x",
      "--data-dir ''",
      "--data-dir " + file,
      "--script " + scratch.string(),
      "--script /dev/zero",
      "--script " + (scratch / "missing").string(),
      // The data folder is checked before the script is read, whatever the script is.
      "--data-dir " + file + " --script " + file,
      "--seed ''",
      "--seed +5",
      "--seed ' 5'",
      "--seed 0x10",
      "--seed 18446744073709551616",
      "--size 16385x720",
      "--size 1280x",
      "--script " + (scratch / "fifo").string(),
      "--bogus 1",
      "--seed",
  };
  // Opening a FIFO for reading waits for a writer, and none ever comes here, so a tool that opened
  // it would hang the test.
  ASSERT_EQ(::mkfifo((scratch / "fifo").c_str(), 0644), 0) << "a FIFO is refused unopened";
  for (const std::string& args : cases) {
    // The order of the redirections matters: stderr is sent to the pipe first and only then is
    // stdout discarded, so the text holds just the error message. The empty standard input lets a
    // run that wrongly accepts its arguments end at once.
    const std::string output =
        RunProcess(AUTOPLAY_PATH " " + args + " </dev/null 2>&1 >/dev/null; echo status=$?");
    // One line break from the error message and one from the echoed status.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2) << args << ": " << output;
    EXPECT_EQ(output.rfind("prospector-autoplay: ", 0), 0u) << args << ": " << output;
    EXPECT_NE(output.find("status=2"), std::string::npos) << args << ": " << output;
  }
  std::filesystem::remove_all(scratch);
}

// Scripts no one would write: every line that is not a command is one error line, the run
// never hangs or dies, and all output stays whole UTF-8 JSON lines.
TEST(AutoplayProcessTest, HostileScriptsGiveOneErrorPerBadLine) {
  const auto scratch = Scratch();
  // The standard fixes the numbers mt19937 gives for a seed, and the bytes are taken from it
  // directly, so the garbage is the same on every platform.
  std::mt19937 random(7);
  std::string garbage(64 * 1024, '\0');
  for (char& c : garbage) c = static_cast<char>(random() & 0xFF);
  struct Case {
    const char* name;
    std::string script;
    int errors;  // -1: one per line that is not blank or a comment
  };
  // Two of the ten odd-number lines must be accepted, hence 8 errors. The string with a NUL is
  // given its length, 12, because it would otherwise end after "du"; its second line ends in a
  // carriage return and still has to count as a plain dump.
  const Case cases[] = {
      {"binary garbage", garbage, -1},
      {"huge and odd numbers",
       "frames 99999999999999999999\nframes 216001\ntap 1e400 5\ntap nan 1\nwait nan\n"
       "wait inf\nwait -1e-9\npref int coins 2147483648\nframes -0\ntap 1e30 -1e30\n",
       8},
      {"a 1 MiB line without an end", std::string(1 << 20, 'z'), 1},
      {"NUL inside a command", std::string("du\0mp\ndump\r\n", 12), 1},
      {"commands with invalid UTF-8 names",
       "press \xff\xfe/\xc0\x80\nscreenshot /nonexistent/\xed\xa0\x80.png\n"
       "pref text \xff \xfe\ndump\n",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = scratch / "script";
    { std::ofstream(path, std::ios::binary) << c.script; }
    int expected = c.errors;
    if (expected < 0) {
      expected = 0;
      std::istringstream in(c.script);
      for (std::string line; std::getline(in, line);) {
        // Drops comments and blank lines as the tool does: "ab # x" counts as one bad line, "  #
        // x" as none. This takes every remaining line for an error, which holds as long as no
        // random line happens to spell a valid command.
        line = line.substr(0, line.find('#'));
        expected += line.find_first_not_of(" \t\r") != std::string::npos;
      }
    }
    // stderr is merged in, so a stray message there fails the JSON check below like any other
    // broken line.
    const std::string output =
        RunProcess(AUTOPLAY_PATH " --data-dir " + (scratch / "data").string() + " --script " +
                   path.string() + " 2>&1; echo status=$?");
    std::istringstream lines(output);
    int errors = 0;
    std::string line, last;
    while (std::getline(lines, line)) {
      // The shell's status line ends the reading. If the tool left its last line without a line
      // break, the status would be stuck to it and the JSON check would fail instead.
      if (line.starts_with("status=")) {
        last = line;
        break;
      }
      const json parsed = json::parse(line, nullptr, false);
      ASSERT_FALSE(parsed.is_discarded()) << line.substr(0, 200);
      errors += parsed.contains("error");
    }
    EXPECT_EQ(last, "status=1");
    EXPECT_EQ(errors, expected);
  }
  std::filesystem::remove_all(scratch);
}
#endif

}  // namespace
}  // namespace autoplay
