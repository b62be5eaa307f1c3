// The tests' game fixture, above every game folder.
#pragma once
