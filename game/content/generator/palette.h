/*
 * Named compile-time colours shared by the drawing code: plain Color values for single shades and
 * Tone for three related ones. Nothing here holds state, so any file can include it. In each Tone
 * no colour channel rises from light to base to dark, and a new entry should keep that order so
 * shading code can rely on it.
 */
#ifndef GAME_CONTENT_GENERATOR_PALETTE_H_
#define GAME_CONTENT_GENERATOR_PALETTE_H_

#include "game/content/generator/color.h"

// The game's one warm palette. Outlines use a dark warm brown instead of black so the art
// reads as one family.
namespace content::palette {

// A material in three tones: lit side, body, shadow side.
struct Tone {
  // The tones below are filled by position, so reordering these fields would silently swap the
  // shades of every material.
  Color light;
  Color base;
  Color dark;
};

// Nearly the same as kBoot.dark (0x3b2416), so an ink line hardly shows against that shade.
inline constexpr Color kInk = Hex(0x3a2216);
inline constexpr Color kInkSoft = Hex(0x5a3720);
inline constexpr Color kWhite = Hex(0xffffff);
inline constexpr Color kCream = Hex(0xfff4dc);

// Sky.
inline constexpr Color kSkyTop = Hex(0x3f9be0);
// The three sky colours lighten in every channel on the way down; red goes from 0x3f to 0x7c to
// 0xd6.
inline constexpr Color kSkyMid = Hex(0x7cc4ef);
inline constexpr Color kSkyHorizon = Hex(0xd6f0f7);
// Equal to kWhite but named apart, so clouds can be tinted without changing other whites.
inline constexpr Color kCloud = Hex(0xffffff);
inline constexpr Color kCloudShade = Hex(0xcfe4f3);
inline constexpr Color kSun = Hex(0xffe27a);
// Paler than kHillNear in every channel, which makes the far hill look hazier.
inline constexpr Color kHillFar = Hex(0x9cc9a4);
inline constexpr Color kHillNear = Hex(0x7db868);

// Ground, from the grass down to the bedrock.
inline constexpr Tone kGrass{Hex(0x9be05a), Hex(0x62b83a), Hex(0x3d8a2a)};
inline constexpr Color kTopsoil = Hex(0xc98a4a);
// Each entry is darker than the one before it, and entry 0 is already darker than kTopsoil. Valid
// indexes are 0 to 4.
inline constexpr Color kStrata[5] = {Hex(0xc28144), Hex(0xa96b36), Hex(0x91592f), Hex(0x764527),
                                     Hex(0x5e3621)};
inline constexpr Tone kBedrock{Hex(0x6f5a52), Hex(0x4e3f3a), Hex(0x33282a)};
inline constexpr Tone kPebble{Hex(0xd9c1a0), Hex(0xa88d70), Hex(0x76604c)};

// Materials.
inline constexpr Tone kGold{Hex(0xfff2a0), Hex(0xf7bd2a), Hex(0xc97d10)};
// Darker than kGold.dark in every channel, giving gold a fourth step.
inline constexpr Color kGoldDeep = Hex(0x8f4f08);
inline constexpr Tone kRock{Hex(0xc2b6a4), Hex(0x8e8272), Hex(0x5f5549)};
inline constexpr Tone kWood{Hex(0xd59a5a), Hex(0xa86a34), Hex(0x774420)};
inline constexpr Tone kIron{Hex(0xe2e8ee), Hex(0x9aa6b2), Hex(0x5d6875)};
inline constexpr Tone kCopper{Hex(0xffc79a), Hex(0xd9783f), Hex(0x97441f)};
inline constexpr Tone kCrystal{Hex(0xe6fbff), Hex(0x6fd3f5), Hex(0x2e86c9)};
inline constexpr Tone kRuby{Hex(0xffa3a8), Hex(0xe0283c), Hex(0x8c0f25)};
inline constexpr Tone kEmerald{Hex(0xb8ffc9), Hex(0x2fbf66), Hex(0x137a44)};
inline constexpr Tone kBone{Hex(0xfffbef), Hex(0xeee0c4), Hex(0xbfa987)};
inline constexpr Tone kCloth{Hex(0xe8c48f), Hex(0xc9955a), Hex(0x8e6234)};

// Gems.
inline constexpr Tone kViolet{Hex(0xe3c8ff), Hex(0x9b5cff), Hex(0x5a2bb8)};
inline constexpr Tone kPink{Hex(0xffd0e8), Hex(0xff6fb5), Hex(0xc02c7a)};
inline constexpr Tone kGreen{Hex(0xc9ffe0), Hex(0x3ddc84), Hex(0x15955a)};
inline constexpr Tone kYellow{Hex(0xfffbc8), Hex(0xffd93d), Hex(0xd69a0a)};

// The miner.
inline constexpr Tone kSkin{Hex(0xffd9b8), Hex(0xf4b48a), Hex(0xd08660)};
inline constexpr Tone kShirt{Hex(0xff8a6e), Hex(0xd94a38), Hex(0x9c2c22)};
inline constexpr Tone kOveralls{Hex(0x7fb0ee), Hex(0x3c6eb4), Hex(0x264a80)};
inline constexpr Tone kHelmet{Hex(0xffe680), Hex(0xf2b531), Hex(0xbf7f14)};
inline constexpr Tone kBeard{Hex(0xffffff), Hex(0xe7e1d8), Hex(0xb3aa9e)};
inline constexpr Tone kBoot{Hex(0x8a5a3a), Hex(0x5e3a24), Hex(0x3b2416)};

// Interface.
inline constexpr Tone kParchment{Hex(0xfff3d6), Hex(0xf3d9a4), Hex(0xd9b273)};
inline constexpr Tone kButtonGreen{Hex(0xa8f06a), Hex(0x5cc93b), Hex(0x2f8a22)};
inline constexpr Tone kButtonOrange{Hex(0xffd27a), Hex(0xff9f1c), Hex(0xc8650a)};
inline constexpr Tone kButtonBlue{Hex(0x9fdcff), Hex(0x3a9ad9), Hex(0x1f5f9c)};
inline constexpr Tone kButtonRed{Hex(0xff9a8a), Hex(0xe84a3c), Hex(0xa12a20)};
// Nearly neutral, but red stays a little above blue (0xa9 against 0x9c in the base), which keeps
// the grey warm.
inline constexpr Tone kButtonGrey{Hex(0xd8d4cf), Hex(0xa9a39c), Hex(0x77716b)};

}  // namespace content::palette

#endif  // GAME_CONTENT_GENERATOR_PALETTE_H_
