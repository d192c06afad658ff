// Double speed for sprite animations and their sounds, which a battle's button, or a finger held on it, asks for.
#pragma once

void setAnimeSpeed(bool fast);
bool getAnimeSpeed();
