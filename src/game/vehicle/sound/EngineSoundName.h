#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// The engine-sound sets; the name is the template under "CarSoundsPrefabs/".
FC_ENUM(EngineSoundName, AudiA8_Sounds, RollsRoycePhantom2015_Sounds, BentleyMulsanne_Sounds, BMWG20_Sounds,
        LamborghiniHuracan_Sounds, BMWX72019_Sounds, CadillacCT6V_Sounds, DodgeChallenger_Sounds, DodgeRamRebel_Sounds,
        FerrariGTC4Lusso_Sounds, Maserati_Sounds, MercedesE63AMG_Sounds, MiniCooper_Sounds, VolvoS60_Sounds,
        VWGolf7GTi_Sounds, EngineV8Version1_Sounds, EngineV8Version2_Sounds, EngineV8Version3_Sounds,
        EngineL4Version1_Sounds, EngineL4Version2_Sounds, EngineL4Version3_Sounds, EngineL4Version4_Sounds,
        EngineL6Version1_Sounds, EngineL6Version2_Sounds, EngineV12Version1_Sounds, Ferrari812_Sounds,
        EngineElectric_Sounds);

} // namespace fc
