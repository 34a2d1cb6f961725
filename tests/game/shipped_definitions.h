#pragma once

#include <gtest/gtest.h>

#include "game/data/definitions.h"

namespace game::testing {

/// The shipped definitions, loaded once per test process.
inline const Definitions& Shipped() {
  static const Definitions definitions = [] {
    DefinitionsResult result = LoadDefinitions(DefaultDataDir());
    if (!result.ok()) ADD_FAILURE() << result.error;
    return result.ok() ? *result.definitions : Definitions{};
  }();
  return definitions;
}

}  // namespace game::testing
