#pragma once

#include <string>
#include <vector>

namespace engine {

/// What the local ad services show, by picture-library name: there is no ad network on the
/// machine, so every ad is one of the game's own house ads. Names that the library lacks
/// degrade: an interstitial card without its picture is a plain card, a video without frames
/// fails to be shown, a banner without its picture shows nothing, and a button without its
/// icon keeps its caption.
struct AdCreatives {
  /// Interstitial cards, shown in turn (one after the other, over both services).
  std::vector<std::string> interstitial_pictures;
  /// The banner strip.
  std::string banner_picture;
  /// The animation a rewarded video plays (looped for as long as the video lasts).
  std::string video_animation;
  /// How long a rewarded video lasts, in real seconds.
  float video_seconds = 6;
  /// Real seconds before an interstitial's close button appears.
  float close_after_seconds = 3;
  /// Icon of an interstitial's close button.
  std::string close_picture;
  /// Icon beside a video's skip caption.
  std::string skip_picture;
};

}  // namespace engine
