// Constant phrase and number tables of the government, settlement, economy,
// trade goods and starport sections.
#pragma once

#include "tables/government_tables.h"
#include "tables/settlement_tables.h"
#include "tables/economy_tables.h"
#include "tables/trade_goods_tables.h"
#include "tables/starport_figure_tables.h"
#include "tables/starport_section_tables.h"
