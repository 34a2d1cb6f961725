/*
 * Lets a test check the order of lifecycle calls across several behaviours. Each hook appends
 * "name:hook" to one journal that the recorders share, so the journal keeps the overall order, and
 * For picks out the hooks of a single name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/world.h"

namespace engine::testing {

/// A behaviour that writes every lifecycle hook it receives into a shared journal.
class Recorder : public Behaviour {
 public:
  Recorder(std::string name, std::vector<std::string>* journal)
      : name_(std::move(name)), journal_(journal) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnDestroy() override { Note("OnDestroy"); }

  /// Hook names recorded for this behaviour only, in order.
  static std::vector<std::string> For(const std::vector<std::string>& journal,
                                      const std::string& name) {
    std::vector<std::string> mine;
    for (const std::string& line : journal) {
      // Searching back from position 0 matches only at the start of the line. The colon keeps "A"
      // from also taking the lines of "AB": "A:Update" gives "Update".
      if (line.rfind(name + ":", 0) == 0) mine.push_back(line.substr(name.size() + 1));
    }
    return mine;
  }

 private:
  void Note(const std::string& hook) { journal_->push_back(name_ + ":" + hook); }
  std::string name_;
  // Not owned; it must outlive the behaviour, whose OnDestroy still writes to it.
  std::vector<std::string>* journal_;
};

}  // namespace engine::testing
