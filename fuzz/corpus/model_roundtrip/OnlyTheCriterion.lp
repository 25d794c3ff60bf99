LMinimize
 obj: x + y
 \ the rest is lost
