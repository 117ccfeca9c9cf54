#pragma once

/** Counts what the current thread takes from and gives back to the heap while one of these lives: malloc, calloc,
    realloc, free and their aligned kin, and every form of operator new and delete. Other threads are not counted.

    The sanitizers bring allocators of their own, so under them nothing is counted. Only the GNU C library lets malloc
    and its kin be watched; elsewhere only operator new and delete are.
*/
class AllocationWatch
{
public:
    AllocationWatch();
    ~AllocationWatch();

    /** Calls since the watch began. */
    int count() const;

    static bool watchesNew();
    static bool watchesMalloc();

private:
    const int before;
};
