#!/usr/bin/env python3
"""Checks dixon.dat against simulated quantiles of the Dixon ratios (normal samples).
Prints n, the simulated 10/5/2/1 % points x1000 and the table row."""
import random
random.seed(1)
lines=open('resources/program/dixon.dat').read().split('\n')[1:24]
rows=[list(map(int,l.strip().split(','))) for l in lines]
N=60000
for n in range(3,26):
    vals=[]
    for _ in range(N):
        x=sorted((random.gauss(0,1) for _ in range(n)),reverse=True)
        if n<=7: r=(x[0]-x[1])/(x[0]-x[n-1])
        elif n<=10: r=(x[0]-x[1])/(x[0]-x[n-2])
        elif n<=13: r=(x[0]-x[2])/(x[0]-x[n-2])
        else: r=(x[0]-x[2])/(x[0]-x[n-3])
        vals.append(r)
    vals.sort()
    q=[vals[int(N*(1-a))] for a in (0.10,0.05,0.02,0.01)]
    print(n, [round(v*1000) for v in q], rows[n-3][:4])
