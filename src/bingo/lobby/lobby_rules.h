#pragma once

#include <ctime>
#include <optional>
#include <vector>

struct RoomProperties;

/// The last room of the table that `level` opens; 0 when it opens none.
int HighestOpenRoom(const std::vector<RoomProperties>& rooms, int level);

/// How far a player has come on a track from one level to a later one, from 0 to 1. The tracks have an
/// experience curve of their own, since the backend tells the cap of the present level only.
float LevelTrackProgress(int minLevel, int maxLevel, int level, int xp);

/// When the day of the coins video that holds `now` began. Days follow each other whole from `storedStart`,
/// or from local midnight when nothing is stored.
std::time_t VideoDayStart(std::optional<std::time_t> storedStart, std::time_t now, int localOffsetSeconds);
