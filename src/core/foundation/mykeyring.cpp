#include "core/foundation/mykeyring.h"

MyKeyring::~MyKeyring() = default;
