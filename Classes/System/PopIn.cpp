/*
 * Puts a dialog on a layer and starts its entrance. The backing is a child of the dialog, so it
 * fades, scales and goes away together with it.
 */
#include "System/PopIn.h"

#include "System/PlaySe.h"
#include "engine/layout/Layout.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

void bounce(Node& dialog, float from, float overshoot, float rebound) {
    dialog.setAnchor(kCenter);
    dialog.setScale(from);
    dialog.run(act::sequence({act::scaleTo(0.07f, overshoot), act::scaleTo(0.05f, rebound), act::scaleTo(0.05f, 1)}));
    playSe(Se::DialogOpen);
}

void addGrayBacking(Node& dialog) {
    // A dialog that is shown again still has its backing.
    dialog.removeChild("gray");
    // The order -1 draws the backing behind the dialog's other content.
    Node& gray = dialog.add(engine::loadLayout("Gray.csb"), "gray", -1);
    gray.setAnchor(kCenter);
    gray.setPosition(gray.size().half());
}

}  // namespace

void popIn(Node& layer, Node& dialog, bool fade, bool gray) {
    layer.add(dialog);
    if (gray) addGrayBacking(dialog);
    if (fade) {
        dialog.setOpacity(0);
        dialog.run(act::fadeIn(kFadeSeconds));
    } else if (gray) {
        // Over a backing the dialog shrinks into place from 1.1; without one it grows from 0.9.
        // Both end at scale 1 after 0.17 seconds.
        bounce(dialog, 1.1f, 0.9f, 1.05f);
    } else {
        bounce(dialog, 0.9f, 1.1f, 0.95f);
    }
}
