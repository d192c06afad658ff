// Takes the code shown on an old device, and moves that account to this one. No screen opens it at present.
#pragma once

#include "Game/Menu/TextEntry.h"

class DataTrans : public TextEntry {
public:
    void Setting();

private:
    void send();
};
