#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// The car models. Saves store the number and resource paths use the name, so new models go at the end.
FC_ENUM(CarName, AudiA8, BugattiChiron, DodgeRamRebel, DodgeChallenger, MiniCooper, VWGolf7GTi, BMWX52019, BMWX72019,
        MercedesGLE2019, MercedesE63AMG, RollsRoycePhantom2015, BMWG30, BentleyMulsanne, AcuraRDX, BMWi3,
        FerrariGTC4Lusso, CrownVicTaxi, ToyotaSupra2020, CadillacCT6V, AstonMartinVantage, BMWG20, NissanGTRNismo,
        BugattiDivo, Maserati, PorscheCayenne, VolvoS60, DaciaDuster, BMWX4M, FiatAbarth, MercedesAMGA35, BMWM2,
        LamborghiniHuracan, Ferrari812, KiaStinger, CadillacXT4, AudiRS3, PorscheTaycan, Ferrari488Pista,
        RollsRoyceCullinan, HondaCivicTypeR, AudiQ8, MercedesAMGGT4Door, MercedesG63AMG, AudiRS6, RangeRoverVelar,
        Cybertruck, ChevroletImpala, Porsche911, ChevroletC3, FerrariF40, ChevroletBelAir, BMWE30, JaguarIPace, GMC150,
        JeepSRT8, VWAtlas, Nissan240Z, TeslaModel3, PorscheTaycanCrossTurismo, VWArteon, FerrariRoma, LincolnNavigator,
        KoenigseggGemera, MercedesEQS, SkodaOctaviaVRS, TeslaModelX, MazdaMX30, AlfaRomeoGiulia, AstonMartinDBX,
        AudiETronCrossover, BentleyEXP100GT, LykanHypersport, CadillacCT6V_Limousine, CadillacEscalade_Limousine,
        MercedesG63_Limousine, RollsRoycePhantom_Limousine, CadillacEscalade, JaguarFType, LamborghiniAventadorSVJ,
        LandRoverDefender, MercedesEQA, Peugeot2008, TeslaRoadster, ChevroletBelAir_Limousine);

/// What a record holds until it has been read, so that an unreadable name is not taken for the first model.
inline constexpr CarName kNoCarName{-1};

} // namespace fc
