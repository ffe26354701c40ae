    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  126            5.0000000E+01  5.4201320E+03                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  1.6341415E+02  1.3073132E+08  1.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  3.3609264E+02  1.3443706E+08  2.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  5.0875604E+02  1.3566828E+08  3.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  6.8139671E+02  1.3627934E+08  5.0000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  8.5400700E+02  1.3664112E+08  6.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  1.0265793E+03  1.3687724E+08  7.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.1991059E+03  1.3704067E+08  8.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.3715745E+03  1.3715745E+08  1.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  1.5438327E+03  1.3722957E+08  1.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  1.7156411E+03  1.3725129E+08  1.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  1.8868570E+03  1.3722596E+08  1.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  2.0371092E+03  1.3580728E+08  1.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  2.0905194E+03  1.2864735E+08  1.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  2.1487316E+03  1.2278466E+08  1.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  2.2122620E+03  1.1798731E+08  1.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  2.2472302E+03  1.1236151E+08  2.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  2.3085023E+03  1.0863540E+08  2.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  2.3085023E+03  1.0260010E+08  2.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  2.3085023E+03  9.7200096E+07  2.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  2.3450949E+03  9.3803794E+07  2.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  2.3888251E+03  9.1002861E+07  2.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  2.4302392E+03  8.8372333E+07  2.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  2.4694933E+03  8.5895420E+07  2.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  2.5065538E+03  8.3551793E+07  3.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  2.5418852E+03  8.1340327E+07  3.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  2.5756393E+03  7.9250440E+07  3.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  2.6079629E+03  7.7272976E+07  3.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  2.6389982E+03  7.5399949E+07  3.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  2.6688824E+03  7.3624341E+07  3.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  2.6975037E+03  7.1933431E+07  3.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  2.7251272E+03  7.0325862E+07  3.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  2.7519147E+03  6.8797866E+07  4.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  2.7779873E+03  6.7345147E+07  4.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  2.8030324E+03  6.5953703E+07  4.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  2.8274278E+03  6.4626921E+07  4.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  2.8513792E+03  6.3363982E+07  4.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  2.8743129E+03  6.2147306E+07  4.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8969662E+03  6.0988762E+07  4.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  2.9189025E+03  5.9874922E+07  4.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9614463E+03  5.7784318E+07  5.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0021843E+03  5.5854592E+07  5.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  3.0413459E+03  5.4068372E+07  5.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  3.0791502E+03  5.2411068E+07  5.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  3.1158056E+03  5.0870295E+07  6.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  3.1512284E+03  4.9431034E+07  6.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  3.1855295E+03  4.8083463E+07  6.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  3.2191528E+03  4.6824041E+07  6.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  3.2518154E+03  4.5639514E+07  7.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  3.2837047E+03  4.4524809E+07  7.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  3.3150983E+03  4.3476699E+07  7.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  3.3455849E+03  4.2483618E+07  7.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  3.3758007E+03  4.1548317E+07  8.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  3.4052177E+03  4.0659316E+07  8.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  3.4343703E+03  3.9818786E+07  8.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  3.4629950E+03  3.9019662E+07  8.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  3.4911457E+03  3.8259130E+07  9.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  3.5192363E+03  3.7538521E+07  9.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  3.5464501E+03  3.6846235E+07  9.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  3.5736299E+03  3.6188657E+07  9.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  3.6005965E+03  3.5561447E+07  1.0125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  3.6269170E+03  3.4958236E+07  1.0375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  3.6532049E+03  3.4383105E+07  1.0625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  3.6794122E+03  3.3833676E+07  1.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  3.7049155E+03  3.3302611E+07  1.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  3.7303878E+03  3.2794618E+07  1.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  3.7558288E+03  3.2308205E+07  1.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  3.7809266E+03  3.1839382E+07  1.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  3.8056565E+03  3.1386857E+07  1.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  3.8303566E+03  3.0952377E+07  1.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  3.8550269E+03  3.0534866E+07  1.2625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  3.8794482E+03  3.0131637E+07  1.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  3.9034778E+03  2.9740783E+07  1.3125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  3.9274789E+03  2.9364328E+07  1.3375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  3.9514514E+03  2.9001478E+07  1.3625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  3.9753951E+03  2.8651496E+07  1.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  3.9989819E+03  2.8311376E+07  1.4125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  4.0223539E+03  2.7981593E+07  1.4375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  4.0456987E+03  2.7662897E+07  1.4625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  4.0690159E+03  2.7354729E+07  1.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  4.1610619E+03  2.6211414E+07  1.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  4.2518267E+03  2.5196010E+07  1.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  4.3407908E+03  2.4284144E+07  1.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  4.4291714E+03  2.3465809E+07  1.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  4.5159430E+03  2.2721726E+07  1.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  4.5943308E+03  2.2008770E+07  2.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  4.6505111E+03  2.1259479E+07  2.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  4.7013581E+03  2.0552385E+07  2.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  4.7483908E+03  1.9888548E+07  2.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  4.7912084E+03  1.9261139E+07  2.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  4.8316227E+03  1.8672938E+07  2.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  4.8700093E+03  1.8120965E+07  2.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  4.9056498E+03  1.7598744E+07  2.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  4.9398937E+03  1.7107857E+07  2.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  4.9729379E+03  1.6645817E+07  2.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  5.0045337E+03  1.6209016E+07  3.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  5.0343524E+03  1.5794047E+07  3.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  5.0599541E+03  1.5391495E+07  3.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  5.0821724E+03  1.5002723E+07  3.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  5.1029957E+03  1.4632246E+07  3.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  5.1217689E+03  1.4276708E+07  3.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  5.1395311E+03  1.3937712E+07  3.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  5.1564037E+03  1.3614267E+07  3.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  5.1724854E+03  1.3305429E+07  3.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  5.1878575E+03  1.3010301E+07  3.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  5.2019252E+03  1.2726422E+07  4.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  5.2152773E+03  1.2454393E+07  4.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  5.2281008E+03  1.2193821E+07  4.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  5.2404382E+03  1.1944019E+07  4.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  5.2523244E+03  1.1704344E+07  4.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  5.2637891E+03  1.1474200E+07  4.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  5.2747945E+03  1.1252895E+07  4.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  5.2848689E+03  1.1038891E+07  4.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  5.2946028E+03  1.0832947E+07  4.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  5.3040131E+03  1.0634613E+07  4.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  5.3131138E+03  1.0443467E+07  5.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  5.3219174E+03  1.0259118E+07  5.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  5.3303209E+03  1.0080985E+07  5.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  5.3382672E+03  9.9086167E+06  5.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  5.3459765E+03  9.7420983E+06  5.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  5.3849906E+03  8.8459805E+06  6.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  5.4160620E+03  8.0987844E+06  6.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  5.4389410E+03  7.4633838E+06  7.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  5.4510870E+03  6.9110454E+06  7.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  5.4585907E+03  6.4313292E+06  8.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  5.4627487E+03  6.0112778E+06  9.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  5.4627487E+03  5.6389664E+06  9.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
    0                                                                                                   Line 6 : number of output p-y curves
    2   61    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  3.4713995E-01  5.5435770E-07  2.0000000E+04 -6.6142139E+01  1.3073132E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  3.1810770E-01  2.3668938E+05  1.9148618E+04 -7.5754937E+01  1.3073132E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  2.8933615E-01  4.6245701E+05  1.8183669E+04 -8.5069852E+01  1.3542656E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  2.6105634E-01  6.7595000E+05  1.7109357E+04 -9.3982058E+01  1.3626475E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  2.3349086E-01  8.7587385E+05  1.5931169E+04 -1.0238263E+02  1.3667612E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  2.0684818E-01  1.0610085E+06  1.4655925E+04 -1.1015809E+02  1.3691405E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.8132142E-01  1.2302245E+06  1.3291835E+04 -1.1719018E+02  1.3706413E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.5708714E-01  1.3825006E+06  1.1848561E+04 -1.2335555E+02  1.3716254E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.3430427E-01  1.5169408E+06  1.0337275E+04 -1.2852547E+02  1.3721937E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  1.1311331E-01  1.6327939E+06  8.7707284E+03 -1.3256560E+02  1.3724138E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  9.3635545E-02  1.7294718E+06  6.5016971E+03 -2.4560629E+02  1.3724907E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  7.5972323E-02  1.7906916E+06  3.5148387E+03 -2.5220345E+02  1.3723960E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  6.0188002E-02  1.8155003E+06  4.4156693E+02 -2.6000851E+02  1.3723595E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  4.6308664E-02  1.8027724E+06 -2.6767002E+03 -2.5970267E+02  1.3723781E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  3.4320926E-02  1.7525528E+06 -5.7384776E+03 -2.5059356E+02  1.3724543E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  2.4171994E-02  1.6661558E+06 -8.6344194E+03 -2.3206341E+02  1.3724547E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  1.5771218E-02  1.5462542E+06 -1.1116906E+04 -1.8168443E+02  1.3722988E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  8.9929783E-03  1.4001090E+06 -1.2867457E+04 -1.1007405E+02  1.3717053E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  3.6845568E-03  1.2380396E+06 -1.3814413E+04 -4.7751857E+01  1.3706972E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02 -3.2322937E-04  1.0690289E+06 -1.4074393E+04  4.4217778E+00  1.3692212E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -3.2067256E-03  9.0059872E+05 -1.3770801E+04  4.6176849E+01  1.3671345E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -5.1416231E-03  7.3877058E+05 -1.3027292E+04  7.7741341E+01  1.3641778E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -6.2966885E-03  5.8809820E+05 -1.1962407E+04  9.9739545E+01  1.3599251E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -6.8290273E-03  4.5175718E+05 -1.0685438E+04  1.1308869E+02  1.3536313E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -6.8807845E-03  3.3167691E+05 -9.2935057E+03  1.1889996E+02  1.3438804E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -6.5771420E-03  2.2870045E+05 -7.8697746E+03  1.1838856E+02  1.3276301E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -6.0254419E-03  1.4275955E+05 -6.4826656E+03  1.1279627E+02  1.3073132E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -5.3164928E-03  7.3053446E+04 -5.1857723E+03  1.0335262E+02  1.3073132E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -4.5270757E-03  1.8226097E+04 -4.0180615E+03  9.1265846E+01  1.3073132E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -3.7175826E-03 -2.3459975E+04 -3.0047276E+03  7.7623124E+01  1.3073132E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -2.9339305E-03 -5.3967024E+04 -2.1587515E+03  6.3372898E+01  1.3073132E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -2.2097229E-03 -7.5345404E+04 -1.4825880E+03  4.9321014E+01  1.3073132E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -1.5685079E-03 -8.9617408E+04 -9.6983142E+02  3.6138422E+01  1.3073132E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.0260061E-03 -9.8680544E+04 -6.0673346E+02  2.4377905E+01  1.3073132E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -5.9220054E-04 -1.0422783E+05 -3.7348361E+02  1.4497069E+01  1.3073132E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -2.7320147E-04 -1.0768179E+05  7.3800434E+02  1.7075092E+02  1.3073132E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -7.2813449E-05 -8.6541692E+04  2.0355603E+03  4.5508406E+01  1.3073132E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  3.2249268E-05 -5.8843616E+04  2.1876760E+03 -2.0155793E+01  1.3073132E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  7.2495991E-05 -3.4044733E+04  1.7948813E+03 -4.5309994E+01  1.3073132E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  7.5242583E-05 -1.5768615E+04  1.2408616E+03 -4.7026615E+01  1.3073132E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  6.0620113E-05 -4.2634611E+03  7.3137650E+02 -3.7887570E+01  1.3073132E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  4.1301458E-05  1.7861177E+03  3.4917061E+02 -2.5813411E+01  1.3073132E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.3950204E-05  4.1184670E+03  1.0447688E+02 -1.4968877E+01  1.3073132E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  1.1135424E-05  4.2950711E+03 -2.7094227E+01 -6.9596399E+00  1.3073132E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02  3.0516465E-06  3.4692504E+03 -8.0295741E+01 -1.9072791E+00  1.3073132E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -1.2107661E-06  2.3685906E+03 -8.7199042E+01  7.5672880E-01  1.3073132E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -2.8641861E-06  1.3767692E+03 -7.1917971E+01  1.7901163E+00  1.3073132E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -3.0011006E-06  6.4264880E+02 -4.9923146E+01  1.8756879E+00  1.3073132E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -2.4301402E-06  1.7859202E+02 -2.9555993E+01  1.5188376E+00  1.3073132E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -1.6624614E-06 -6.6761965E+01 -1.4208737E+01  1.0390384E+00  1.3073132E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -9.6832068E-07 -1.6249075E+02 -4.3433038E+00  6.0520042E-01  1.3073132E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -4.5316279E-07 -1.7106172E+02  9.8725918E-01  2.8322675E-01  1.3073132E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02 -1.2642868E-07 -1.3883862E+02  3.1607272E+00  7.9017922E-02  1.3073132E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  4.7375286E-08 -9.5229296E+01  3.4571774E+00 -2.9609554E-02  1.3073132E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  1.1628458E-07 -5.5878501E+01  2.8434529E+00 -7.2677861E-02  1.3073132E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  1.2364394E-07 -2.6990240E+01  1.9437210E+00 -7.7277461E-02  1.3073132E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  1.0127366E-07 -9.2284470E+00  1.1002800E+00 -6.3296039E-02  1.3073132E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  6.8738292E-08 -5.8077549E-01  4.6273513E-01 -4.2961432E-02  1.3073132E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02  3.5563199E-08  1.8804817E+00  7.1604543E-02 -2.2226999E-02  1.3073132E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02  4.4594490E-09  1.1409475E+00 -7.8480387E-02 -2.7871556E-03  1.3073132E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -2.5387552E-08  0.0000000E+00  0.0000000E+00  1.5867220E-02  1.3073132E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.8622395E-01 -2.5672198E+06  3.0000000E+04 -5.3750640E+01  7.9903290E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  1.8391066E-01 -2.2109742E+06  2.9298793E+04 -6.3117111E+01  7.9903290E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  1.7761280E-01 -1.8636182E+06  2.8486245E+04 -7.2307641E+01  1.3722909E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.6935936E-01 -1.5265767E+06  2.7564197E+04 -8.1366977E+01  1.3722318E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  1.5950396E-01 -1.2011720E+06  2.6534929E+04 -9.0177717E+01  1.3704248E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  1.4838640E-01 -8.8868980E+05  2.5402144E+04 -9.8619824E+01  1.3669628E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.3633268E-01 -5.9036201E+05  2.4171002E+04 -1.0657043E+02  1.3600195E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.2365387E-01 -3.0734911E+05  2.2848158E+04 -1.1390372E+02  1.3410408E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.1064503E-01 -4.0721849E+04  2.1441789E+04 -1.2049112E+02  1.3073132E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  9.7591335E-02  2.0855694E+05  1.9961612E+04 -1.2620504E+02  1.3226002E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  8.4764711E-02  4.3965085E+05  1.7815400E+04 -2.3149695E+02  1.3528738E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  7.2406052E-02  6.3738579E+05  1.4956788E+04 -2.4493830E+02  1.3615368E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  6.0721510E-02  7.9981592E+05  1.1918725E+04 -2.6140552E+02  1.3654361E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  4.9880460E-02  9.2456148E+05  8.7201001E+03 -2.7169867E+02  1.3674780E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  4.0013005E-02  1.0101337E+06  5.4393708E+03 -2.7508954E+02  1.3685785E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.1208399E-02  1.0560400E+06  2.1625433E+03 -2.7104839E+02  1.3690861E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  2.3514532E-02  1.0628597E+06 -1.0190904E+03 -2.5922389E+02  1.3691570E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  1.6938519E-02  1.0322953E+06 -3.8183986E+03 -2.0732747E+02  1.3688325E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.1448472E-02  9.7182145E+05 -5.9525966E+03 -1.4837220E+02  1.3681103E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02  6.9813125E-03  8.8993085E+05 -7.4158559E+03 -9.5504355E+01  1.3669744E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02  3.4516252E-03  7.9424075E+05 -8.2871025E+03 -4.9703403E+01  1.3653311E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  7.5961512E-04  6.9135147E+05 -8.6542352E+03 -1.1485381E+01  1.3630467E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -1.2020120E-03  5.8677178E+05 -8.6089083E+03  1.9039870E+01  1.3598781E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -2.5422956E-03  4.8490277E+05 -8.2420665E+03  4.2100416E+01  1.3554888E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -3.3674441E-03  3.8907046E+05 -7.6403274E+03  5.8189434E+01  1.3492771E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -3.7773617E-03  3.0159666E+05 -6.8832358E+03  6.7992511E+01  1.3402505E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -3.8632360E-03  2.2389759E+05 -6.0413620E+03  7.2319778E+01  1.3265292E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -3.7060606E-03  1.5660041E+05 -5.1751685E+03  7.2045819E+01  1.3073132E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -3.3763906E-03  9.9669204E+04 -4.3344854E+03  6.8068034E+01  1.3073132E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -2.9369353E-03  5.2534306E+04 -3.5581379E+03  6.1323208E+01  1.3073132E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -2.4396137E-03  1.4227056E+04 -2.8740247E+03  5.2695655E+01  1.3073132E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -1.9266210E-03 -1.6492803E+04 -2.2998377E+03  4.3002181E+01  1.3073132E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -1.4317951E-03 -4.1019440E+04 -1.8438933E+03  3.2988560E+01  1.3073132E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -9.8215197E-04 -6.0793465E+04 -1.5059463E+03  2.3335931E+01  1.3073132E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -5.9947256E-04 -7.7203768E+04 -1.2778802E+03  1.4675088E+01  1.3073132E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -3.0183278E-04 -9.1496606E+04 -5.7956764E+01  1.8864548E+02  1.3073132E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.0497612E-04 -7.8619455E+04  1.4675766E+03  6.5610074E+01  1.3073132E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  5.2815424E-06 -5.6290123E+04  1.8414312E+03 -3.3009640E+00  1.3073132E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  5.3535869E-05 -3.4433031E+04  1.6208660E+03 -3.3459918E+01  1.3073132E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  6.3862358E-05 -1.7392270E+04  1.1806226E+03 -3.9913974E+01  1.3073132E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  5.5031336E-05 -6.0981629E+03  7.3477125E+02 -3.4394585E+01  1.3073132E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  3.9483212E-05  2.4345938E+02  3.8034169E+02 -2.4677008E+01  1.3073132E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.4203258E-05  3.0315792E+03  1.4151743E+02 -1.5127036E+01  1.3073132E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  1.2262576E-05  3.6412387E+03  4.7705496E+00 -7.6641101E+00  1.3073132E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02  4.3327031E-06  3.1470659E+03 -5.7461748E+01 -2.7079395E+00  1.3073132E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -1.3069014E-07  2.2627764E+03 -7.3219297E+01  8.1681339E-02  1.3073132E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -2.1016447E-06  1.3901245E+03 -6.4848041E+01  1.3135280E+00  1.3073132E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -2.5413831E-06  7.0654398E+02 -4.7436687E+01  1.5883644E+00  1.3073132E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -2.2028662E-06  2.5164905E+02 -2.9645752E+01  1.3767914E+00  1.3073132E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -1.5871589E-06 -5.0017754E+00 -1.5433158E+01  9.9197434E-01  1.3073132E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -9.7696114E-07 -1.1880802E+02 -5.8177073E+00  6.1060071E-01  1.3073132E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -4.9762986E-07 -1.4468123E+02 -2.8799110E-01  3.1101866E-01  1.3073132E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02 -1.7766435E-07 -1.2575978E+02  2.2443622E+00  1.1104022E-01  1.3073132E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  3.7773012E-09 -9.0841606E+01  2.8964386E+00 -2.3608133E-03  1.3073132E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  8.5157305E-08 -5.6258390E+01  2.5629338E+00 -5.3223316E-02  1.3073132E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  1.0456893E-07 -2.9336234E+01  1.8514605E+00 -6.5355581E-02  1.3073132E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  9.1666816E-08 -1.1823665E+01  1.1155764E+00 -5.7291760E-02  1.3073132E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  6.5740986E-08 -2.5604583E+00  5.2529715E-01 -4.1088117E-02  1.3073132E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02  3.6994822E-08  7.8620040E-01  1.4003787E-01 -2.3121764E-02  1.3073132E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02  9.1146548E-09  8.0328179E-01 -3.2872674E-02 -5.6966593E-03  1.3073132E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -1.7880701E-08  0.0000000E+00  0.0000000E+00  1.1175438E-02  1.3073132E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  3.4713995E-01  1.8155003E+06  2.0000000E+04 -2.4193546E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  3.0000000E+04  1.8622395E-01 -2.5672198E+06  3.0000000E+04  2.3129646E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
