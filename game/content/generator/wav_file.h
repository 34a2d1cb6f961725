#ifndef GAME_CONTENT_GENERATOR_WAV_FILE_H_
#define GAME_CONTENT_GENERATOR_WAV_FILE_H_

#include <string>
#include <vector>

namespace content {

// Writes mono 16-bit PCM; samples are clamped to [-1, 1].
bool SaveWav(const std::vector<float>& samples, int sample_rate, const std::string& path);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_WAV_FILE_H_
