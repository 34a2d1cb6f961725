#pragma once

#include <functional>
#include <string>

namespace engine {

/// What an ad service tells an observer (the autoplay tool, tests): an ad went up or ended.
/// `service` is "ad_sdk" or "video_ads"; `kind` "banner", "interstitial" or "rewarded";
/// `result` "shown" when it goes up, then "closed" (interstitial), "finished", "skipped" or
/// "failed" (rewarded), "hidden" (banner).
struct AdReport {
  std::string service;
  std::string kind;
  std::string result;
};

using AdObserver = std::function<void(const AdReport&)>;

}  // namespace engine
