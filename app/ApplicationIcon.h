#pragma once

// Gives the application its window icon, in four sizes; every window carries it.
void setApplicationIcon();
