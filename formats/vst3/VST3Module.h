// The module hooks that the bundle's entry and exit run on the first entry and the last
// exit. Main thread.
#pragma once

bool InitModule();
bool DeinitModule();
