#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// The rim models. Saves store the number; the name is the resource under "CarWheels/".
FC_ENUM(WheelName, Agera, AudiA5, AudiS4, AvantGrand, DaciaWheels, Rotiform, UltimaGTR, Van, VIPmodula, VossenHC, VPS,
        Wheels1, Wheels2, Wheels3, Wheels4, Works3s, Cybertruck, HREFlowFormFF11, HREForged305, MomoRevenge,
        VolkRacingTE37, VossenForgedCG206T, VossenForgedMLR1, QZ_BR_Abrams, QZ_BR_Armory, QZ_BR_Baker, QZ_BR_Midhill,
        QZ_BR_Mission, QZ_BR_Solid, QZ_ClassicRim_1, QZ_ClassicRim_2, QZ_ClassicRim_3, QZ_ClassicRim_Shelby,
        QZ_ClassicRim_Spokes, QZ_DodgeCharger_Wheel, QZ_GMP_Italia_Angel, QZ_HRE_Forged_RS308M, QZ_Konig_Ultraform,
        QZ_MAK_Fivestar, QZ_MAK_Koln, QZ_Vorsteiner_Forged_VFN_512);

/// The brake caliper models; the name is the resource under "BrakeDisks/".
FC_ENUM(CaliperName, BrakeDisk);

} // namespace fc
