// The pieces every prompt is built from, in the order they are laid: a mask
// that takes every tap, the panel with its title picture, the text and the
// buttons. Each prompt is still its own layer; these only place its children.
#pragma once

#include <string>

#include "engine/render/TextAlignment.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace quillop::prompt {

// The shade over the screen; the prompt becomes modal: nothing below it, not
// even a scrolling list, reacts while it is up.
void addMask(engine::Layer& prompt);
void addPanel(engine::Layer& prompt, const std::string& titleImage);
// Arial 33, left-aligned, wrapped in the box.
void addText(engine::Layer& prompt, const std::string& text, engine::Vec2 position = {320, 538},
             engine::Size box = {500, 333}, engine::TextVAlignment vAlign = engine::TextVAlignment::Top);
void addNoYesButtons(engine::Layer& prompt, engine::MenuCallback no, engine::MenuCallback yes);
void addOkButton(engine::Layer& prompt, engine::MenuCallback ok);
// Takes the prompt off its parent, which destroys it; the screen below is untouched.
void close(engine::Layer& prompt);

}  // namespace quillop::prompt
