#include "game/shell/startup.h"

#include <memory>

#include "game/core/event_names.h"
#include "game/data/document.h"

namespace game {

void Startup::Start() { StartRoutine(LoadSequence()); }

engine::Routine Startup::LoadSequence() {
  // The document reports a record it cannot read itself and goes on with the authored values;
  // start-up goes on in any case.
  if (Document* document = Document::Instance()) document->Init();
  co_await engine::WaitForSeconds(kShowSeconds);
  NotifyEvent(std::make_shared<GameEventArgs>(EventNames::STARTUP_SUCCESS));
  co_await engine::NextFrame{};
}

}  // namespace game
