// Registration of the entity classes beyond the core set.
void oddbInitEntityClasses() {}
