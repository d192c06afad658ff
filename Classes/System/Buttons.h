// The ways in which the game's controls answer a finger. Each call replaces the widget's touch handler.
#pragma once

#include "System/EngineNames.h"
#include "System/Se.h"

/// One touch event of the standard button: it swells while pressed and acts on release, unless the finger strayed.
/// The widget's tag is its armed flag, and a press raises it above its siblings.
void pushButtonFunc(Widget& button, const Touch& touch, const Callback& action, Se pressSe = Se::Button,
                    Se releaseSe = Se::None);

/// Makes `button` a standard button.
void onTap(Widget& button, Se pressSe, Callback action);

/// A plain button without the swelling: the sound when pressed, the action when released.
void onRelease(Widget& button, Se pressSe, Callback action);

/// A control that sounds and acts the moment it is pressed.
void onPress(Widget& button, Se pressSe, Callback action);

/// White and touchable, or grey and not: a coloured button then wears the plain grey of a disabled one.
void setAvailable(Button& button, bool available);

/// Lets what lies behind the widget have its touches too: `onTap(passThrough(at<Button>("ok")), ...)`.
Widget& passThrough(Widget& widget);

/// What a cell or an icon does under the finger. A press ends in exactly one of onTap, onHold, onAbandon and onCancel.
struct CellActions {
    Callback onPress;
    Callback onTap;
    /// Held still for 0.55 s; the release then does nothing. Without it, a long press is a tap.
    Callback onHold;
    /// The finger strayed, or the touch was taken away.
    Callback onAbandon;
    /// The touch was taken away, or ended off the cell or on a list in motion. Without it, onAbandon is called.
    Callback onCancel;
    Se pressSe = Se::Button;
    /// How long the cell takes to swell and to shrink back; with 0 it stays as it is.
    float swellSeconds = 0.1f;
};

void onTapOrHold(Widget& cell, CellActions actions);
