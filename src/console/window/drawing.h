// Drawing: the screen's cells brought to a texture and the texture to the window.
#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <vector>

namespace wg::window {

void uploadTexture(GLuint texture, int width, int height, const std::vector<std::uint8_t>& pixels, bool create);
void drawTextured(GLuint texture, int imageWidth, int imageHeight, int viewWidth, int viewHeight);
void refreshMainTexture(bool force);
void displayMain();
void reshapeMain(int width, int height);

}  // namespace wg::window
