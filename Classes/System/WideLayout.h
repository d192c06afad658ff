// Which of the two design widths the launch chose.
#pragma once

/// True for the 854-point width, false for 640.
bool is_iPad();
void set_iPad(bool wide);
