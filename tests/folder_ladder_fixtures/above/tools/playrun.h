// The runner, above every game folder.
#pragma once
