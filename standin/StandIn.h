#pragma once

#include "client/core/Client.h"

// The stand-in names the wire's and the engine's types without qualification.
namespace standin {
using namespace client;
}
