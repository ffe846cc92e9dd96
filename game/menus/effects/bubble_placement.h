// For speech bubbles that point at something which may lie near the side of the screen.
#pragma once

class RectTransform;

// Centres the body of a bubble on its parent, or as near to that as the sides of the screen allow.
void KeepBubbleOnScreen(RectTransform& body);
