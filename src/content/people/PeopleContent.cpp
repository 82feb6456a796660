/*
 * Sets up everything about pedestrians by calling the material, template and voice registrations
 * one after the other.
 */
#include "content/people/PeopleContent.h"

#include "content/people/PeopleMaterials.h"
#include "content/people/PeopleTemplates.h"
#include "content/people/PeopleVoices.h"

namespace fc::content::people {

void RegisterPeople() {
    RegisterPeopleMaterials();
    RegisterPeopleTemplates();
    RegisterPeopleVoices();
}

} // namespace fc::content::people
