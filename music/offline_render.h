// SPDX-License-Identifier: GPL-2.0-or-later
// Renders a tune to a sound file as fast as the machine allows, with the
// player's own sound settings.
#pragma once

#include <filesystem>
#include <string>

namespace music {

struct RenderRequest {
  std::filesystem::path tune;
  std::filesystem::path soundfont;
  std::filesystem::path output;  // the file type follows the extension, e.g. .wav
  int passes = 1;                // how many times the tune plays back to back
};

bool render_tune(const RenderRequest& request, std::string& error);

}  // namespace music
