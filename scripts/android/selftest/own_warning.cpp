// expect: -Wunused-variable
// A warning in our own code fails the check, as it fails our other builds.
int answer()
{
    int unused = 0;
    return 42;
}
