// The field player, as a folder above field/ declares it.
#pragma once
