// The base of every event class. The class itself is the key on the bus; its fields, if any, are the payload.
#pragma once

struct IGameEvent {};
