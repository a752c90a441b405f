#pragma once

// Kind codes stored in every scene object's `objectType`; the rules act on them.
enum ObjectType : int {
    Mouse = 0,      // caught on contact: one mouse fewer to catch
    GreenMouse = 1, // costs a life on contact
    HeroPart = 2,   // the cat's body and tail
    Solid = 3,      // something to stand on; random placement keeps clear of it
    Scenery = 4,    // pool, surroundings, water, lamp
    Heart = 5,      // gives a life
    Clock = 6,      // adds time
};
