/*
 * Supplies, for each technology field, a sequence of sentences keyed by tech level, reachable only
 * through techSentenceTable, which maps a TechField to a span over that field's array. The
 * sentence arrays have static storage in an anonymous namespace, so the spans never dangle and no
 * other file can name the arrays. Rows hold a level, a flag and a text in rising level order; a
 * flagged row appears only at a table's end and repeats the level of the row before it. Tables
 * cover different ranges, from water's 0–8 and air's 3–8 up to the full 0–14 of most fields. Texts
 * shared by neighbouring levels are held once as named constants. Two indexed tables follow: a
 * short integer list and eleven law-level weapon rules.
 */
#include "tables/technology_tables.h"

namespace wg::tables {

namespace {

using R = TechSentenceRow;

// ---------------------------------------------------------------- science
constexpr std::string_view kScienceJump =
    "Empirical observation gives full access to jump space, though its relation to normal space "
    "remains a mystery. Gravitics advance.";
// kScienceNuclear serves levels 12 and 13, and kScienceJump above it serves levels 9 to 11.
// Editing either constant changes every level that uses it.
constexpr std::string_view kScienceNuclear =
    "Unified field theory yields practical control of the strong and weak nuclear forces.";

// Levels 0 to 14 each appear once with the flag clear, followed by level 14 again with the flag
// set, for 16 rows. Rows 9 to 11 and rows 12 to 13 each hold views into the same literal rather
// than separate equal strings.
constexpr R kScience[] = {
    {0, false, "Animistic explanations for physical processes"},
    {1, false,
     "Rule-of-thumb engineering and architecture. Astrology arises to time seasonal work such as "
     "planting and harvest."},
    {2, false, "Geocentric theory of celestial motion. First empirical rules of mechanics."},
    {3, false,
     "Observational astronomy matures with precise naked-eye observation of the planets and stars."},
    {4, false,
     "The telescope revolutionises astronomy. Old theories give way, usually to a heliocentric one."},
    {5, false,
     "First synthesis of celestial and local laws of motion along Newtonian lines. Engineering "
     "relies on mathematics and material testing."},
    {6, false,
     "Flaws of the Newtonian synthesis become apparent. Quantum mechanics and relativity. First "
     "measurements of galactic distances."},
    {7, false,
     "High-energy physics. Full classification of particles and forces. Cosmology becomes a "
     "science."},
    {8, false,
     "Unified field theory reconciles quantum physics and relativity. Gravity manipulation follows. "
     "A few cultures discover jump space."},
    {9, false, kScienceJump},
    {10, false, kScienceJump},
    {11, false, kScienceJump},
    {12, false, kScienceNuclear},
    {13, false, kScienceNuclear},
    {14, false,
     "Advanced control of gravity. Artificial gravitic fields can be projected at a distance."},
    {14, true,
     "Tentative theory unifying the known physics of normal space and the observed physics of jump "
     "space."},
};

// ---------------------------------------------------------------- material
constexpr std::string_view kMaterialAllotropes =
    "Crystalline iron and other super-strong allotropes of industrial metals.";

// Stops at level 13, with the flagged row at 13 rather than 14, so this table has no level-14
// entry and 15 rows in all. Levels 9 to 11 share kMaterialAllotropes. The level-0 text ends with a
// blank.
constexpr R kMaterial[] = {
    {0, false, "Use of found materials in construction (wood, stone, bone and hides). "},
    {1, false, "Bronze working, hard woods, quarried stone."},
    {2, false, "Iron working, fine stone carving, cement and concrete."},
    {3, false,
     "Improved iron and soft steels. Reinforced concrete is possible but more likely once hard "
     "steels exist (at TL4-5)."},
    {4, false, "Hard steels, advanced masonry techniques."},
    {5, false, "Large-scale use of hard steel for structural members."},
    {6, false, "Versatile alloys, plastics and other synthetics."},
    {7, false, "Light composites and advanced ceramics."},
    {8, false, "Composite laminates. Earliest experiments with nanotechnology."},
    {9, false, kMaterialAllotropes},
    {10, false, kMaterialAllotropes},
    {11, false, kMaterialAllotropes},
    {12, false,
     "Gravitics allow superdense materials. Nanotechnology becomes practical in limited industrial "
     "use."},
    {13, false,
     "Electron-bond reinforcement of superdense material. Industrial nanotechnology spreads and "
     "lowers costs."},
    {13, true,
     "Bonded superdense, Incremental improvements in structural materials and nanotechnology."},
};

// ---------------------------------------------------------------- energy
constexpr std::string_view kEnergyFusion = "Fusion power plants. Energy grids are global in scope.";
// Serves levels 12 and 13. kEnergyFusion above it covers levels 10 and 11, while level 9 has its
// own, differently worded fusion sentence.
constexpr std::string_view kEnergyAdvancedFusion =
    "Advanced fusion plants are the backbone of the planetary energy economy.";

// Levels 0 to 14 plus a flagged 14, for 16 rows. Every level from 0 to 8 has its own literal even
// where the wording overlaps, as in the water-wheel sentences of levels 2 and 3, so editing one
// leaves the other unchanged.
constexpr R kEnergy[] = {
    {0, false,
     "All work is driven by muscle power, including the energy of domesticated animals and slave "
     "labor."},
    {1, false, "Early water wheels used for irrigation."},
    {2, false, "Advanced water wheels drive mills and other equipment."},
    {3, false,
     "Advanced water wheels drive mills and other equipment, with windmills where there is no "
     "running water."},
    {4, false, "Advanced water wheels and windmills. Mechanical energy storage (clockwork)."},
    {5, false,
     "Steam engines fired with wood and coal. Late in the period, electricity on local grids with "
     "simple batteries."},
    {6, false,
     "Internal combustion engines burning oil and gas. Power grids cover the cities and reach the "
     "countryside."},
    {7, false,
     "Fission plants and radiothermal generators. Continental energy grids. Advanced batteries and "
     "fuel cells."},
    {8, false,
     "Advanced radiothermal generators, solar power in space, beamed power, superconductors and "
     "advanced power cells."},
    {9, false, "First fusion power plants. Energy grids have become global."},
    {10, false, kEnergyFusion},
    {11, false, kEnergyFusion},
    {12, false, kEnergyAdvancedFusion},
    {13, false, kEnergyAdvancedFusion},
    {14, false, "Incremental improvements in fusion power technology. "},
    {14, true,
     "First large-scale antimatter production, costly and tightly controlled. Antimatter power is "
     "not yet practical."},
};

// ---------------------------------------------------------------- computer / robotics
constexpr std::string_view kComputerNatural =
    "Computers are programmed wholly in natural language, with reasonable linguistic "
    "interpretation.";
// kComputerAi serves levels 12 and 13, and kComputerNatural above it serves levels 9 to 11.
constexpr std::string_view kComputerAi =
    "Artificial intelligence gives computers self-programming and a flexibility like that of "
    "biological minds.";

// Sixteen rows: levels 0 to 14 with the flag clear and a flagged 14. The level-8 text is the
// longest in the table and is split over four adjacent literals, which are joined at compile time
// into one entry.
constexpr R kComputer[] = {
    {0, false, "Memorized messages and oral tradition. Whole-number mathematics. "},
    {1, false, "Rational-number arithmetic."},
    {2, false,
     "Incremental advances in mathematics, often with systematic geometry and formal logic."},
    {3, false, "Algebra and trigonometry."},
    {4, false, "Movable-type printing makes printed matter cheap. Calculus."},
    {5, false, "Typewriters and mechanical calculators."},
    {6, false, "Massive electrical calculators for special uses."},
    {7, false,
     "Programmable electronic computers become small and cheap enough for the desktop."},
    {8, false,
     "Computers are ubiquitous and woven into every part of daily life. Programming languages come "
     "close to natural speech, so that ordinary people can instruct machines without special "
     "training. Computers are commonly used by voice, and spoken words are transcribed into text "
     "in real time, just as quickly as they are said."},
    {9, false, kComputerNatural},
    {10, false, kComputerNatural},
    {11, false, kComputerNatural},
    {12, false, kComputerAi},
    {13, false, kComputerAi},
    {14, false,
     "Real-time linguistic analysis and translation. Small computer brains of about human "
     "intelligence. Convincing humanoid robots."},
    {14, true,
     "Pseudo-reality computers simulate reality and personalities. First experiments with machine "
     "consciousness."},
};

// ---------------------------------------------------------------- communications
constexpr std::string_view kCommunicationsInstant =
    "Instant planetary communication. Holographic (three-V) telephones and media.";

// Ends at level 11 and has no flagged row, so its span holds 12 entries and no row exists for any
// level above 11. Levels 9 to 11 share kCommunicationsInstant.
constexpr R kCommunications[] = {
    {0, false, "Communication by runner, with memorized messages and oral tradition."},
    {1, false,
     "Messages travel by runner. Writing is used almost only by the elites, for keeping records."},
    {2, false,
     "Messages travel by runner or rider. True literacy, with writing used for many purposes."},
    {3, false,
     "Messages travel by runner or rider. Block printing exists but is too cumbersome for broad "
     "impact."},
    {4, false, "Messages travel by runner or rider, supplemented by semaphore networks."},
    {5, false, "Long-distance electric signals: telegraph and telephone."},
    {6, false, "Radio telegraph and voice transmission."},
    {7, false,
     "Advanced radio: telephony, television, satellite relays and digital signalling."},
    {8, false, "A fibre-optic global information network. Personal image transmission."},
    {9, false, kCommunicationsInstant},
    {10, false, kCommunicationsInstant},
    {11, false, kCommunicationsInstant},
};

// ---------------------------------------------------------------- medicine
constexpr std::string_view kMedicineExperimentalNano =
    "Experimental nanosurgery, implants joined to nerves, bionic organs and clone transplants.";
// Serves levels 12 and 13, and kMedicineExperimentalNano above it serves levels 9 to 11.
constexpr std::string_view kMedicineCostlyNano =
    "Practical but costly nanosurgery, partial panimmunity, neural implants that treat mental "
    "dysfunction, cheap clone transplants.";

// Sixteen rows, from 0 to 14 plus a flagged 14. Levels 2 and 3 share much of their wording but are
// separate literals, so a change to one does not reach the other.
constexpr R kMedicine[] = {
    {0, false, "Shamanistic medicine, herbalism."},
    {1, false, "Advanced herbalism, crude surgery."},
    {2, false,
     "First formal description of diagnosis. Medical knowledge is recorded and grows by "
     "observation."},
    {3, false,
     "Formal diagnosis, with medical knowledge recorded and grown by observation, and incremental "
     "improvement of diagnosis and treatment."},
    {4, false, "Further incremental advances in medicine."},
    {5, false,
     "Experimental vaccination. Anaesthetics and antiseptics make radical surgery practical."},
    {6, false,
     "Mass vaccination, antibiotics, rapid progress in surgery and workable prosthetic limbs."},
    {7, false,
     "Advanced antibiotics and the eradication of diseases. Organ transplants and limb "
     "reattachment. Experimental gene therapy."},
    {8, false,
     "Minimally invasive laser surgery, full genetic screening and quick cures of unknown "
     "diseases."},
    {9, false, kMedicineExperimentalNano},
    {10, false, kMedicineExperimentalNano},
    {11, false, kMedicineExperimentalNano},
    {12, false, kMedicineCostlyNano},
    {13, false, kMedicineCostlyNano},
    {14, false,
     "Practical nanosurgery. Brain implants augment or change the personality. Memories can be "
     "edited. Crude antiagathics"},
    {14, true, "Total panimmunity, reliable antiagathic treatments. "},
};

// ---------------------------------------------------------------- biology
constexpr std::string_view kBiologyMorphology =
    "Full theory of genetic morphology. First implants joined to nerves. Experimental "
    "nanosurgery.";
// kBiologyAging covers levels 12 and 13, and kBiologyMorphology above it covers levels 9 to 11.
constexpr std::string_view kBiologyAging =
    "Practical nanosurgery. First brain implants. Partial theory of aging.";

// Sixteen rows, from 0 to 14 plus a flagged 14, with the same sharing pattern as kMedicine: one
// constant for levels 9 to 11 and another for 12 and 13.
constexpr R kBiology[] = {
    {0, false, "Domestication of animals and plants. Husbandry and agriculture."},
    {1, false, "Selective breeding, with uncontrolled side effects."},
    {2, false, "Basic anatomy. First formal description of medical diagnosis."},
    {3, false,
     "Improved anatomy and physiology. Crude chemistry (alchemy) and pharmacology."},
    {4, false, "Discovery of microorganisms and of the cell structure of tissue."},
    {5, false, "Heredity and evolution. Early cell biology. Germ theory."},
    {6, false, "Biochemistry, viruses, awareness of ecosystems."},
    {7, false,
     "DNA or its equivalent is found. Crude genome mapping. Experimental genetic engineering."},
    {8, false,
     "Genome mapping of complex organisms, gene therapies, germ-line engineering and systems "
     "ecology."},
    {9, false, kBiologyMorphology},
    {10, false, kBiologyMorphology},
    {11, false, kBiologyMorphology},
    {12, false, kBiologyAging},
    {13, false, kBiologyAging},
    {14, false, "Theory of memory. Full understanding of the brain's mechanisms."},
    {14, true, "Full understanding of the body's immune systems and aging process"},
};

// ---------------------------------------------------------------- environmental
// Level 4 is level 3 without its final blank.
constexpr std::string_view kEnvironmentalFarming =
    "Large cities (PR 5), aqueducts and canals. Advanced agricultural techniques (crop rotation, "
    "crude fertilization). ";
// Serves levels 9 to 11, while kEnvironmentalFloating below it serves levels 12 and 13.
constexpr std::string_view kEnvironmentalMicroworlds =
    "Orbital and deep-space microworlds with full recycling. Arcologies are common. Weather "
    "control. Gradual terraforming.";
constexpr std::string_view kEnvironmentalFloating =
    "Gravitic support of buildings and stationary floating cities. Advanced weather control and "
    "terraforming.";

// Level 4 is built with substr(0, size() - 1), which drops the last character of
// kEnvironmentalFarming at compile time. This removes only the blank because that text is nonempty
// and ends in one. The result is a view into the same literal, so editing kEnvironmentalFarming
// changes both levels, and removing its final blank would cut a real character from level 4.
constexpr R kEnvironmental[] = {
    {0, false,
     "Overhunting by hunting cultures. Primitive agriculture. Villages and towns (PR 3)."},
    {1, false, "Cities (PR 4) and large-scale irrigation projects. "},
    {2, false,
     "Large cities (PR 5), aqueducts and canals. Forests are cleared and marshes drained for "
     "farmland."},
    {3, false, kEnvironmentalFarming},
    {4, false, kEnvironmentalFarming.substr(0, kEnvironmentalFarming.size() - 1)},
    {5, false, "Improved sanitation allows very large cities (PR 6)."},
    {6, false, "Skyscrapers. Crude weather prediction. Conservationist ethic."},
    {7, false,
     "Megalopolitan areas with mass transit and suburbs. First space stations. Weather "
     "prediction. Environmentalism."},
    {8, false,
     "Arcologies. Large orbital settlements with near-complete recycling. Crude weather control. "
     "Experiments in ecosystem reconstruction."},
    {9, false, kEnvironmentalMicroworlds},
    {10, false, kEnvironmentalMicroworlds},
    {11, false, kEnvironmentalMicroworlds},
    {12, false, kEnvironmentalFloating},
    {13, false, kEnvironmentalFloating},
    {14, false,
     "Mobile floating cities. Further terraforming. Ecosystems created from scratch."},
    {14, true,
     "Terraforming can produce radical and (relatively) fast change in planetary environments."},
};

// ---------------------------------------------------------------- transportation
constexpr std::string_view kTransportUnderground =
    "Ultra-fast underground rail, as fast as hypersonic aircraft. Personal grav cars.";

// Ends at level 12 with a flagged 12, for 14 rows; levels 9 to 11 share kTransportUnderground.
// Levels 7 and 8 repeat the railway sentence of level 6 as separate literals.
constexpr R kTransportation[] = {
    {0, false, "All land travel is on foot, possibly with the help of draft animals."},
    {1, false, "The wheel allows draft animals to pull carts or chariots."},
    {2, false, "Road networks and bridges."},
    {3, false, "Roads and bridges, with better harness and shoeing of draft animals."},
    {4, false, "Roads and bridges. Fast long-distance coach travel."},
    {5, false, "Railroads, supplemented by fast stagecoaches on the frontier."},
    {6, false, "Fast railways and electric trains. Personal automobiles."},
    {7, false, "Fast railways and electric trains. Advanced automobiles."},
    {8, false, "Fast railways and electric trains. Electric automobiles."},
    {9, false, kTransportUnderground},
    {10, false, kTransportUnderground},
    {11, false, kTransportUnderground},
    {12, false,
     "Grav vehicles carry all transport on land, sea, air and space. Personal grav belts are "
     "available."},
    {12, true,
     "Grav vehicles carry all transport on land, sea, air and space. Grav belts are the preferred "
     "personal transport."},
};

// ---------------------------------------------------------------- water
constexpr R kWater[] = {
    {0, false, "Water travel is by raft or canoe."},
    {1, false,
     "Small rowed ships and single-masted sailers cross short stretches of open water."},
    {2, false,
     " Large, specialized rowed ships (triremes, galleys) and double-masted sailing ships."},
    {3, false, " Sailing ships cross the open ocean with rudimentary navigation."},
    {4, false, " Square-rigged ships. Dead reckoning leads to voyages of discovery."},
    {5, false,
     " Steam ships replace sail on short routes. Precise navigation makes planet-wide sea "
     "transport routine. "},
    {6, false, " Massive steam ships and the first practical submersibles."},
    {7, false, " Nuclear-powered ships and submersibles. Hovercraft and hydrofoils."},
    {8, false, " Incremental improvements. Triphibian vehicles."},
};

// ---------------------------------------------------------------- air
constexpr R kAir[] = {
    {3, false, " Experimenting with rockets and kites."},
    {4, false, " Theoretical designs for simple aircraft."},
    {5, false, " Hot-air balloons and experimental propeller aircraft."},
    {6, false,
     " Practical balloons and dirigibles for slow long-range use. Advanced propeller aircraft and "
     "early jets."},
    {7, false, " Jet aircraft dominate air transport, some of them supersonic."},
    {8, false, " Hypersonic and semi-ballistic aircraft are in use."},
};

// ---------------------------------------------------------------- space
constexpr std::string_view kSpaceJump3 = "Jump-drive 3 is available.";

// Starts at level 6, so no row exists for any lower level, and runs to 14 plus a flagged 14, for
// 10 rows; levels 12 and 13 share kSpaceJump3. The jump number rises with the level: jump-1 at 9
// and 10, jump-2 at 11, jump-3 at 12 and 13, jump-4 and jump-5 at 14, and jump-6 in the flagged
// row.
constexpr R kSpace[] = {
    {6, false, "First suborbital rockets."},
    {7, false,
     "Manned orbital rockets explore near-planetary space. Nuclear-pulse spacecraft."},
    {8, false,
     "Lightsails, fission and ion drives for manned interplanetary missions. Experimental "
     "contragrav and reactionless thrusters. "},
    {9, false,
     "Fusion rockets, though reactionless drives are faster. Starships are barely possible, with "
     "jump-1 drives only."},
    {10, false,
     "Fusion rockets, though reactionless drives are faster. Starships can be built with jump-1 "
     "drives."},
    {11, false,
     "Fusion rockets, though reactionless drives are faster. Starships can carry jump-2 drives."},
    {12, false, kSpaceJump3},
    {13, false, kSpaceJump3},
    {14, false,
     "Antimatter rockets appear but are hardly used. Jump-4 and jump-5 drives are available."},
    {14, true,
     "Incremental improvements in maneuver drive technology. Appearance of jump-6 drive."},
};

// ---------------------------------------------------------------- personal weapons
constexpr std::string_view kPersonalCaseless =
    "The firearm reaches maturity with advanced caseless weapons (ACR).";

// Sixteen rows, from 0 to 14 plus a flagged 14. Only levels 10 and 11 share a constant,
// kPersonalCaseless; level 9 has its own text, and levels 12 to 14 differ only in their
// squad-support clause.
constexpr R kPersonalWeapons[] = {
    {0, false, "Stone knives, cudgels, stone-pointed spears and arrows."},
    {1, false, "Bronze swords and spear points, daggers and pikes."},
    {2, false, "Halberds, Broadswords and early matchlock guns are standard."},
    {3, false,
     "Foil, cutlass, blade, bayonet, flintlock and matchlock are in personal use."},
    {4, false, "Revolvers and Shotguns are in personal use."},
    {5, false, "Carbines, rifles, pistols and submachineguns."},
    {6, false, "Auto rifles, missiles, light machine guns and missile launchers."},
    {7, false, "Body pistols, assault rifles and the grenade launcher."},
    {8, false, "Laser carbines and snub pistols are standard. Caseless rifle ammunition."},
    {9, false, "Laser rifle and Accelerator rifles are available."},
    {10, false, kPersonalCaseless},
    {11, false, kPersonalCaseless},
    {12, false,
     "Laser and gauss rifles are standard. Plasma rifles (PGMP) enter squad support."},
    {13, false,
     "Laser and gauss rifles are standard. Plasma rifles (PGMP) are used for squad support."},
    {14, false,
     "Laser and gauss rifles are standard. Fusion guns (FGMP-14) appear in squad support."},
    {14, true,
     "Laser and gauss rifles. The FGMP-15 is the standard squad-support weapon. Experimental "
     "neural weapons and stunners."},
};

// ---------------------------------------------------------------- heavy weapons
constexpr std::string_view kHeavyPlasma =
    "Laser weapons spread to small units. Powered exoskeleton infantry. Plasma cannon.";
// Serves levels 12 and 13.
constexpr std::string_view kHeavyXray =
    "X-ray lasers, full powered armour and fusion-gun artillery. Nuclear weapons decline before "
    "the nuclear damper.";

// Starts at level 1, so level 0 has no row, and holds 15 rows. Levels 9 and 10 share kHeavyPlasma,
// while level 11 writes out the same text with a combat-armour sentence added, so a change to
// kHeavyPlasma does not reach level 11.
constexpr R kHeavyWeapons[] = {
    {1, false, "Springpowered stone-and bolt-throwers."},
    {2, false,
     "Torsion catapults, phalanx and legion tactics, the composite bow and chariots."},
    {3, false,
     "Iron replaces bronze and arms more people. Trebuchets, and late in the period crude "
     "bombards."},
    {4, false, "Volley-fire tactics. Cannon are the standard heavy artillery."},
    {5, false,
     "Machine guns and heavy cannon. Open order and mobility replace volley fire."},
    {6, false,
     "Indirect fire, self-propelled guns (tanks), air-dropped explosives and, late in the period, "
     "fission bombs."},
    {7, false,
     "Advanced armoured fighting vehicles with air and infantry support. Fusion and "
     "enhanced-radiation bombs."},
    {8, false,
     "Energy weapons in heavy support (laser and particle cannon). Late in the period, "
     "experimental laser small arms. "},
    {9, false, kHeavyPlasma},
    {10, false, kHeavyPlasma},
    {11, false,
     "Laser weapons spread to small units. Powered exoskeleton infantry. Plasma cannon. Combat "
     "armour is standard."},
    {12, false, kHeavyXray},
    {13, false, kHeavyXray},
    {14, false,
     "Powered armour improves. Antimatter warheads replace fission and fusion bombs."},
    {14, true, "Blackglobe technology is sometimes applied in deep-space combat."},
};

}  // namespace

// Each case returns a C array, from which the span takes its length, so the caller receives
// exactly that field's rows in their stored order. Because the arrays have static storage, the
// span stays valid after the call. Lengths and starting levels differ between fields, so neither
// can be assumed from another field.
std::span<const TechSentenceRow> techSentenceTable(TechField field) {
  switch (field) {
    case TechField::science: return kScience;
    case TechField::material: return kMaterial;
    case TechField::energy: return kEnergy;
    case TechField::computer: return kComputer;
    case TechField::communications: return kCommunications;
    case TechField::medicine: return kMedicine;
    case TechField::biology: return kBiology;
    case TechField::environmental: return kEnvironmental;
    case TechField::transportation: return kTransportation;
    case TechField::water: return kWater;
    case TechField::air: return kAir;
    case TechField::space: return kSpace;
    case TechField::personalWeapons: return kPersonalWeapons;
    case TechField::heavyWeapons: return kHeavyWeapons;
  }
  // Reached only by a value that matches no case, such as an integer cast to TechField; such a
  // value yields an empty span.
  return {};
}

// Nine integers, read at indices 0 to 8. The values are not monotonic: they rise to 3 at index 6,
// then drop to 2 and finally 0 at index 8.
const std::array<int, 9> waterHydroThresholds = {0, 0, 1, 1, 1, 2, 3, 2, 0};

// Eleven rules, indexed 0 to 10 from no law to extreme law, each beginning with a space so it can
// follow another sentence. The list of allowed weapons shrinks as the index rises: index 5 allows
// automatic weapons, pistols and open carrying, while index 6 allows only pistols and open
// carrying.
const std::array<std::string_view, 11> lawWeaponRules = {
    " No law. No weapon prohibitions.",
    " Low law. Allowed are Portable Heavy Weapons, Acid, Fire, Gas, Energy weapons, Shock, EMP, "
    "Rad, Mag, Grav, Automatic weapons, Pistols, open carrying.",
    " Low law. Allowed are Acid, Fire, Gas, Energy weapons, Shock, EMP, Rad, Mag, Grav, Automatic "
    "weapons, Pistols, open carrying.",
    " Low law. Allowed are Energy and Shock weapons, EMP, Rad, Mag, Grav, Automatic weapons, "
    "Pistols, open carrying.",
    " Moderate law. Allowed are Shock weapons, EMP, Rad, Mag, Grav, Automatic weapons, Pistols, "
    "open carrying.",
    " Moderate Law. Allowed are Automatic weapons, Pistols, open carrying.",
    " Moderate Law. Allowed are Pistols, open carrying.",
    " Moderate Law. Open carrying of blade weapons allowed.",
    " High Law. Concealed carrying of blade weapons allowed.",
    " High Law. Posession of weapons outside home is prohibited.",
    " Extreme Law. No posession of weapons allowed.",
};

}  // namespace wg::tables
