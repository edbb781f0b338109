#pragma once

// Registers the images database's resources (":/Sql/..."): the core is a static
// library, so its resources are linked in only when someone asks for them.
void initObxDbResources();
