#pragma once

namespace fc::content::people {

/// "People/PeopleWalk/<category>" for the street and ordinary clients, "People/PeopleVIP/<category>" for the VIP
/// clients and "PeopleRagdoll/<category>-Ragdoll" for whoever is knocked down.
void RegisterPeopleTemplates();

} // namespace fc::content::people
