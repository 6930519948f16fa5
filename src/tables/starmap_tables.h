// Constant tables of the star map, the trade links and the port services.
#pragma once

#include "tables/trade_tables.h"
#include "tables/panel_tables.h"
#include "tables/port_tables.h"
