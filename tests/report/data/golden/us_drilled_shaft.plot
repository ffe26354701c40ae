    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  127            1.0000000E+02  1.0868575E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  2.3545091E+02  3.7672145E+08  6.2500000E-07                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  4.7089645E+02  3.7671716E+08  1.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  7.0618954E+02  3.7663442E+08  1.8750000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  9.4088518E+02  3.7635407E+08  2.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  1.1747985E+03  3.7593553E+08  3.1250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  1.4078766E+03  3.7543377E+08  3.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.6401006E+03  3.7488015E+08  4.3750000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.8714623E+03  3.7429247E+08  5.0000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  2.1019577E+03  3.7368137E+08  5.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  2.3315846E+03  3.7305354E+08  6.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  2.5603418E+03  3.7241336E+08  6.8750000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  2.7882287E+03  3.7176383E+08  7.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  2.7882287E+03  3.4316661E+08  8.1250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  2.7882287E+03  3.1865471E+08  8.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  2.7882287E+03  2.9741106E+08  9.3750000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  2.7882287E+03  2.7882287E+08  1.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  2.7882287E+03  2.6242152E+08  1.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  2.7882287E+03  2.4784255E+08  1.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  2.7882287E+03  2.3479821E+08  1.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  2.7882287E+03  2.2305830E+08  1.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  2.7882287E+03  2.1243647E+08  1.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  2.7882287E+03  2.0278027E+08  1.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  2.7882287E+03  1.9396374E+08  1.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  2.7882287E+03  1.8588191E+08  1.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  2.7882287E+03  1.7844664E+08  1.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  2.7882287E+03  1.7158330E+08  1.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  2.7882287E+03  1.6522837E+08  1.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  2.7882287E+03  1.5932735E+08  1.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  2.7882287E+03  1.5383331E+08  1.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  2.7882287E+03  1.4870553E+08  1.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  2.7882287E+03  1.4390858E+08  1.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  2.7882287E+03  1.3941144E+08  2.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  2.7882287E+03  1.3518685E+08  2.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  2.7882287E+03  1.3121076E+08  2.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  2.7882287E+03  1.2746188E+08  2.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  2.7882287E+03  1.2392128E+08  2.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7882287E+03  1.2057205E+08  2.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  2.7882287E+03  1.1739910E+08  2.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8021722E+03  1.1496091E+08  2.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9012649E+03  1.1322010E+08  2.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  2.9999534E+03  1.1162617E+08  2.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  3.0984624E+03  1.1016755E+08  2.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1968611E+03  1.0882931E+08  2.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2951137E+03  1.0759555E+08  3.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3930233E+03  1.0644779E+08  3.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4908245E+03  1.0538338E+08  3.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  3.5885167E+03  1.0439321E+08  3.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  3.6860995E+03  1.0346946E+08  3.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  3.7835725E+03  1.0260536E+08  3.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  3.8807621E+03  1.0179048E+08  3.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  3.9778364E+03  1.0102442E+08  3.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  4.0748022E+03  1.0030282E+08  4.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  4.1716591E+03  9.9621710E+07  4.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  4.2684065E+03  9.8977541E+07  4.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  4.3650438E+03  9.8367185E+07  4.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  4.4615707E+03  9.7787851E+07  4.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  4.5579865E+03  9.7237046E+07  4.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  4.6541908E+03  9.6710458E+07  4.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  4.7502836E+03  9.6208276E+07  4.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  4.8462661E+03  9.5728714E+07  5.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  4.9421378E+03  9.5270126E+07  5.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  5.0378981E+03  9.4831023E+07  5.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  5.1335465E+03  9.4410050E+07  5.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  5.2290824E+03  9.4005976E+07  5.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  5.3245053E+03  9.3617675E+07  5.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  5.4198145E+03  9.3244121E+07  5.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  5.5150096E+03  9.2884373E+07  5.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  5.6100900E+03  9.2537567E+07  6.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  5.7050550E+03  9.2202910E+07  6.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  5.7999042E+03  9.1879670E+07  6.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  5.8946368E+03  9.1567174E+07  6.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  5.9892523E+03  9.1264798E+07  6.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  6.0837111E+03  9.0971382E+07  6.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  6.1780524E+03  9.0687008E+07  6.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  6.2722764E+03  9.0411192E+07  6.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  6.3663825E+03  9.0143469E+07  7.0625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  6.4603701E+03  8.9883410E+07  7.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  6.5542385E+03  8.9630611E+07  7.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  6.6479870E+03  8.9384699E+07  7.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  7.0217696E+03  8.8463240E+07  7.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  7.3935812E+03  8.7627630E+07  8.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  7.7633768E+03  8.6862958E+07  8.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  8.1189657E+03  8.6028776E+07  9.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  8.4153060E+03  8.4682325E+07  9.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  8.6546756E+03  8.2919048E+07  1.0437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  8.8103061E+03  8.0551370E+07  1.0937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  8.9629679E+03  7.8364747E+07  1.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  9.1146881E+03  7.6353408E+07  1.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  9.2654490E+03  7.4496073E+07  1.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  9.4152324E+03  7.2774743E+07  1.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  9.5495891E+03  7.1066710E+07  1.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  9.6319583E+03  6.9108221E+07  1.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  9.6920281E+03  6.7130931E+07  1.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  9.7515771E+03  6.5282525E+07  1.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  9.8105958E+03  6.3550418E+07  1.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  9.8682996E+03  6.1918742E+07  1.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  9.9251447E+03  6.0381109E+07  1.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  9.9814681E+03  5.8931177E+07  1.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  1.0037261E+04  5.7561351E+07  1.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  1.0092512E+04  5.6264877E+07  1.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  1.0147213E+04  5.5035732E+07  1.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  1.0201095E+04  5.3867168E+07  1.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  1.0253972E+04  5.2753556E+07  1.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  1.0306303E+04  5.1693054E+07  1.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  1.0358075E+04  5.0681712E+07  2.0437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  1.0409278E+04  4.9715953E+07  2.0937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  1.0459900E+04  4.8792536E+07  2.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  1.0506797E+04  4.7894233E+07  2.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  1.0548727E+04  4.7013825E+07  2.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  1.0580318E+04  4.6126727E+07  2.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  1.0602155E+04  4.5235861E+07  2.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  1.0618573E+04  4.4359575E+07  2.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  1.0631088E+04  4.3503171E+07  2.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  1.0643383E+04  4.2680234E+07  2.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  1.0655463E+04  4.1888800E+07  2.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  1.0667170E+04  4.1126439E+07  2.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  1.0678639E+04  4.0392013E+07  2.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  1.0689920E+04  3.9684158E+07  2.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  1.0700981E+04  3.9001297E+07  2.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  1.0759468E+04  3.5349380E+07  3.0437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  1.0811034E+04  3.2332064E+07  3.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  1.0857569E+04  2.9797788E+07  3.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  1.0898808E+04  2.7635646E+07  3.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  1.0937400E+04  2.5772960E+07  4.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  1.0971675E+04  2.4146740E+07  4.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  1.1001227E+04  2.2712210E+07  4.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  1.1001227E+04  2.1387561E+07  5.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
    0                                                                                                   Line 6 : number of output p-y curves
    3  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  4.1101831E-01  4.0339972E-07  3.0000000E+04 -9.1697472E+01  3.7672145E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  3.9220059E-01  2.1550497E+05  2.9315862E+04 -9.8340881E+01  3.7672145E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  3.7341253E-01  4.2590899E+05  2.8584352E+04 -1.0485627E+02  3.7671761E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  3.5468308E-01  6.3087140E+05  2.7806473E+04 -1.1122114E+02  3.7665418E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  3.3604045E-01  8.3005942E+05  2.6983396E+04 -1.1741163E+02  3.7646665E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  3.1751213E-01  1.0231494E+06  2.6116465E+04 -1.2340230E+02  3.7618494E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  2.9912480E-01  1.2098281E+06  2.5207220E+04 -1.2916591E+02  3.7584766E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  2.8090434E-01  1.3897941E+06  2.4257399E+04 -1.3467312E+02  3.7546662E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  2.6287577E-01  1.5627595E+06  2.3268965E+04 -1.3989202E+02  3.7504606E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  2.4506320E-01  1.7284513E+06  2.2244118E+04 -1.4478773E+02  3.7463690E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  2.2748981E-01  1.8866134E+06  2.1185324E+04 -1.4932167E+02  3.7424759E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  2.1017775E-01  2.0370085E+06  2.0095343E+04 -1.5345073E+02  3.7383932E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.9314816E-01  2.1794205E+06  1.8977266E+04 -1.5712618E+02  3.7345446E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.7642110E-01  2.3136568E+06  1.7834561E+04 -1.6029209E+02  3.7309791E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  1.6001551E-01  2.4395515E+06  1.6671129E+04 -1.6288330E+02  3.7273603E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  1.4394921E-01  2.5569683E+06  1.5491389E+04 -1.6482236E+02  3.7242182E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  1.2823883E-01  2.6658051E+06  1.4300373E+04 -1.6601532E+02  3.7209850E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  1.1289985E-01  2.7659986E+06  1.1965728E+04 -4.8249737E+02  3.7182220E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  9.7946508E-02  2.8411408E+06  8.5861672E+03 -4.5626938E+02  1.1425340E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  8.4282271E-02  2.8925012E+06  5.3966776E+03 -4.2969995E+02  1.1336492E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  7.1940731E-02  2.9214536E+06  2.4313425E+03 -3.9400424E+02  1.1287890E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  6.0940877E-02  2.9298466E+06 -2.4948873E+02 -3.5067109E+02  1.1273970E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  5.1288226E-02  2.9199262E+06 -2.5984739E+03 -3.0182480E+02  1.1290340E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  4.2976269E-02  2.8942251E+06 -4.6351697E+03 -2.6392403E+02  1.1333414E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  3.5988156E-02  2.8547098E+06 -6.4851048E+03 -2.4994682E+02  1.1401161E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.0298052E-02  2.8021074E+06 -8.2332553E+03 -2.3565055E+02  1.2781254E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  2.5744466E-02  2.7371753E+06 -9.8799675E+03 -2.2176950E+02  3.7189914E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  2.1572422E-02  2.6607084E+06 -1.1418160E+04 -2.0550633E+02  3.7211260E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  1.7771049E-02  2.5735511E+06 -1.2843314E+04 -1.9036972E+02  3.7237171E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  1.4327954E-02  2.4764891E+06 -1.4172790E+04 -1.7892923E+02  3.7263331E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.1229384E-02  2.3701171E+06 -1.5340854E+04 -1.4553282E+02  3.7293605E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  8.4602721E-03  2.2561676E+06 -1.6272652E+04 -1.1329996E+02  3.7324467E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  6.0045194E-03  2.1363134E+06 -1.6979355E+04 -8.3006477E+01  3.7357786E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  3.8452150E-03  2.0121264E+06 -1.7475521E+04 -5.4817385E+01  3.7390191E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  1.9648838E-03  1.8850698E+06 -1.7776760E+04 -2.8860213E+01  3.7425134E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  3.4566596E-04  1.7564910E+06 -1.7899472E+04 -5.2264693E+00  3.7456422E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -1.0304521E-03  1.6276170E+06 -1.7860596E+04  1.6025590E+01  3.7490529E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -2.1815115E-03  1.4995512E+06 -1.7677374E+04  3.4869279E+01  3.7519389E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -3.1253801E-03  1.3732723E+06 -1.7367142E+04  5.1306239E+01  3.7549694E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -3.8796587E-03  1.2496341E+06 -1.6947127E+04  6.5364490E+01  3.7575332E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -4.4615343E-03  1.1293672E+06 -1.6434272E+04  7.7095313E+01  3.7600283E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -4.8877026E-03  1.0130814E+06 -1.5845074E+04  8.6570988E+01  3.7620374E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -5.1742705E-03  9.0126946E+05 -1.5195443E+04  9.3881965E+01  3.7639093E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -5.3367075E-03  7.9431194E+05 -1.4500583E+04  9.9134678E+01  3.7650944E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -5.3897789E-03  6.9248262E+05 -1.3774882E+04  1.0244892E+02  3.7663765E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -5.3475378E-03  5.9595472E+05 -1.3031824E+04  1.0395613E+02  3.7666499E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -5.2232761E-03  5.0480770E+05 -1.2283913E+04  1.0379694E+02  3.7670041E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -5.0295447E-03  4.1903458E+05 -1.1542612E+04  1.0211988E+02  3.7671769E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -4.7781502E-03  3.3854958E+05 -1.0818294E+04  9.9079722E+01  3.7671883E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -4.4801681E-03  2.6319621E+05 -1.0120196E+04  9.4836198E+01  3.7672054E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -4.1459679E-03  1.9275553E+05 -9.4563956E+03  8.9552907E+01  3.7672145E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -3.7852430E-03  1.2695462E+05 -8.8337778E+03  8.3396473E+01  3.7672145E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -3.4070480E-03  6.5475238E+04 -8.2580212E+03  7.6535927E+01  3.7672145E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -3.0198431E-03  7.9625768E+03 -7.7335794E+03  6.9142328E+01  3.7672145E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -2.6315425E-03 -4.5965856E+04 -7.2636680E+03  6.1388624E+01  3.7672145E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -2.2495672E-03 -9.6711270E+04 -6.8502500E+03  5.3449717E+01  3.7672145E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -1.8809002E-03 -1.4468452E+05 -6.4940212E+03  4.5502737E+01  3.7672145E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -1.5321429E-03 -1.9029692E+05 -6.1943924E+03  3.7727487E+01  3.7672145E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -1.2095721E-03 -2.3395090E+05 -5.9494681E+03  3.0307038E+01  3.7672145E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -9.1919486E-04 -2.7603055E+05 -4.1185694E+03  4.7827593E+02  3.7672019E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -6.6680185E-04 -2.9331258E+05 -8.9647188E+02  4.1675116E+02  3.7671976E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -4.5477127E-04 -2.8898619E+05  1.6270677E+03  2.8423205E+02  3.7671986E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -2.8250776E-04 -2.6992123E+05  3.2859455E+03  1.7656735E+02  3.7672035E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -1.4738776E-04 -2.4169931E+05  4.2532104E+03  9.2117352E+01  3.7672123E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -4.5527616E-05 -2.0869870E+05  4.6872700E+03  2.8454760E+01  3.7672145E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  2.7613857E-05 -1.7422012E+05  4.7275760E+03 -1.7258661E+01  3.7672145E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  7.6781194E-05 -1.4063384E+05  4.4926871E+03 -4.7988246E+01  3.7672145E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  1.0659615E-04 -1.0953333E+05  4.0800881E+03 -6.6622592E+01  3.7672145E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  1.2133840E-04 -8.1885026E+04  3.5672354E+03 -7.5836503E+01  3.7672145E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  1.2481260E-04 -5.8166961E+04  3.0133956E+03 -7.8007877E+01  3.7672145E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  1.2028254E-04 -3.8492023E+04  2.4619315E+03 -7.5176590E+01  3.7672145E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  1.1045566E-04 -2.2713711E+04  1.9427706E+03 -6.9034789E+01  3.7672145E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  9.7503187E-05 -1.0513849E+04  1.4748631E+03 -6.0939492E+01  3.7672145E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  8.3103918E-05 -1.4729466E+03  1.0684972E+03 -5.1939948E+01  3.7672145E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  6.8501959E-05  4.8754097E+03  7.2738394E+02 -4.2813724E+01  3.7672145E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  5.4570897E-05  9.0042354E+03  4.5047001E+02 -3.4106810E+01  3.7672145E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  4.1878892E-05  1.1364840E+04  2.3345799E+02 -2.6174308E+01  3.7672145E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  3.0750784E-05  1.2368412E+04  7.0041216E+01 -1.9219240E+01  3.7672145E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  2.1324672E-05  1.2375489E+04 -4.7128561E+01 -1.3327920E+01  3.7672145E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.3601531E-05  1.1691476E+04 -1.2571252E+02 -8.5009566E+00  3.7672145E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  7.4872331E-06  1.0566613E+04 -1.7316224E+02 -4.6795207E+00  3.7672145E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  2.8269892E-06  9.1990174E+03 -1.9636924E+02 -1.7668682E+00  3.7672145E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02 -5.6739351E-07  7.7397011E+03 -2.0145333E+02  3.5462094E-01  3.7672145E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -2.8967291E-06  6.2986618E+03 -1.9365905E+02  1.8104557E+00  3.7672145E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -4.3593164E-06  4.9513900E+03 -1.7733295E+02  2.7245728E+00  3.7672145E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -5.1405514E-06  3.7452918E+03 -1.5595825E+02  3.2128446E+00  3.7672145E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -5.4064032E-06  2.7056959E+03 -1.3222760E+02  3.3790020E+00  3.7672145E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -5.2999287E-06  1.8412303E+03 -1.0813835E+02  3.3124554E+00  3.7672145E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -4.9400856E-06  1.1484571E+03 -8.5098318E+01  3.0875535E+00  3.7672145E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -4.4222053E-06  6.1572677E+02 -6.4033164E+01  2.7638783E+00  3.7672145E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -3.8195959E-06  2.2626745E+02 -4.5489111E+01  2.3872474E+00  3.7672145E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -3.1858502E-06 -3.9440072E+01 -2.9726858E+01  1.9911564E+00  3.7672145E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -2.5575318E-06 -2.0192551E+02 -1.6804248E+01  1.5984574E+00  3.7672145E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -1.9570000E-06 -2.8154413E+02 -6.6465517E+00  1.2231250E+00  3.7672145E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -1.3952110E-06 -2.9775208E+02  8.9592305E-01  8.7200688E-01  3.7672145E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -8.7439519E-07 -2.6875110E+02  6.0025370E+00  5.4649699E-01  3.7672145E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -3.9056175E-07 -2.1141601E+02  8.8486901E+00  2.4410110E-01  3.7672145E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02  6.4179083E-08 -1.4142382E+02  9.5830511E+00 -4.0111927E-02  3.7672145E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  4.9945883E-07 -7.3509080E+01  8.3148658E+00 -3.1216177E-01  3.7672145E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  9.2462311E-07 -2.1775795E+01  5.1106815E+00 -5.7788945E-01  3.7672145E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  1.3467909E-06  0.0000000E+00  0.0000000E+00 -8.4174429E-01  3.7672145E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.9548910E+00  6.1316757E-05  6.0000000E+04 -1.5418758E+02  3.7672145E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  1.8661354E+00  4.3687902E+05  5.8849556E+04 -1.6538019E+02  3.7672145E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.7774399E+00  8.6517872E+05  5.7619291E+04 -1.7636009E+02  3.7642785E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  1.6888635E+00  1.2843240E+06  5.6310884E+04 -1.8708632E+02  3.7567690E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  1.6004644E+00  1.6937530E+06  5.4926322E+04 -1.9751433E+02  3.7472940E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.5122995E+00  2.0929194E+06  5.3467927E+04 -2.0759541E+02  3.7370277E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.4244251E+00  2.4812951E+06  5.1938390E+04 -2.1727592E+02  3.7262099E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  1.3368958E+00  2.8583726E+06  5.0340810E+04 -2.2649631E+02  1.1407450E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.2506654E+00  3.2235787E+06  4.8678535E+04 -2.3524671E+02  1.0848365E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.1659755E+00  3.5764355E+06  4.6955107E+04 -2.4348333E+02  1.0451182E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.0830596E+00  3.9164928E+06  4.5174385E+04 -2.5116165E+02  1.0150280E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  1.0021439E+00  4.2433298E+06  4.3340552E+04 -2.5823624E+02  9.9140940E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  9.2344706E-01  4.5565580E+06  4.1458123E+04 -2.6466082E+02  9.7245027E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  8.4717923E-01  4.8558233E+06  3.9531946E+04 -2.7038837E+02  9.5682012E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  7.7354226E-01  5.1408085E+06  3.7567211E+04 -2.7537134E+02  9.4378706E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  7.0272901E-01  5.4112361E+06  3.5569451E+04 -2.7956193E+02  9.3277100E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  6.3492313E-01  5.6668705E+06  3.3544543E+04 -2.8291256E+02  9.2335845E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  5.7029879E-01  5.9075206E+06  2.9314902E+04 -8.9198768E+02  9.1525317E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  5.0902048E-01  6.1015954E+06  2.2911808E+04 -8.8664960E+02  9.0916660E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  4.5122125E-01  6.2493584E+06  1.6537659E+04 -8.8394725E+02  9.0477354E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  3.9700266E-01  6.3509395E+06  1.0244486E+04 -8.6415647E+02  9.0186736E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  3.4643464E-01  6.4073576E+06  4.1581878E+03 -8.2648186E+02  9.0028943E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  2.9955607E-01  6.4205620E+06 -1.5920029E+03 -7.7079334E+02  8.9992403E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  2.5637605E-01  6.3934386E+06 -6.9583675E+03 -7.1986349E+02  9.0067607E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  2.1687590E-01  6.3286296E+06 -1.2060892E+04 -6.9750430E+02  9.0249643E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  1.8101094E-01  6.2272983E+06 -1.6969196E+04 -6.6591360E+02  9.0541490E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  1.4871146E-01  6.0910896E+06 -2.1617894E+04 -6.2539140E+02  9.0948606E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  1.1988386E-01  5.9221134E+06 -2.5944506E+04 -5.7644518E+02  9.1477960E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  9.4412278E-02  5.7229186E+06 -2.9911914E+04 -5.2561269E+02  9.2140773E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  7.2160511E-02  5.4961541E+06 -3.3525810E+04 -4.7824741E+02  9.2954073E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  5.2973920E-02  5.2442908E+06 -3.6772567E+04 -4.2362951E+02  9.3942461E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  3.6681271E-02  4.9701771E+06 -3.9598551E+04 -3.6136595E+02  9.5138761E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  2.3096814E-02  4.6770594E+06 -4.1944754E+04 -2.9035713E+02  9.6587761E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  1.2022600E-02  4.3686385E+06 -4.3607059E+04 -1.7139418E+02  9.8343890E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  3.2512254E-03  4.0511023E+06 -4.4395992E+04 -4.7753999E+01  1.0047348E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -3.4299542E-03  3.7308815E+06 -4.4381207E+04  5.1860908E+01  1.0306283E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -8.2345224E-03  3.4131615E+06 -4.3733480E+04  1.2806329E+02  1.0621865E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -1.1373297E-02  3.1019137E+06 -4.2618006E+04  1.8179079E+02  1.1011399E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -1.3051738E-02  2.7999439E+06 -4.1192232E+04  2.1425734E+02  2.4116065E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -1.4128302E-02  2.5090210E+06 -3.9563985E+04  2.3803364E+02  3.7254594E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -1.4855734E-02  2.2304029E+06 -3.7782918E+04  2.5670709E+02  3.7331325E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -1.5273442E-02  1.9650615E+06 -3.5884889E+04  2.7052321E+02  3.7402602E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -1.5418793E-02  1.7137168E+06 -3.3903875E+04  2.7975858E+02  3.7467499E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -1.5327033E-02  1.4768511E+06 -3.1871770E+04  2.8471497E+02  3.7525027E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -1.5031251E-02  1.2547246E+06 -2.9818226E+04  2.8571401E+02  3.7574168E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.4562357E-02  1.0473922E+06 -2.7770523E+04  2.8309222E+02  3.7613972E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -1.3949110E-02  8.5472083E+05 -2.5753483E+04  2.7719672E+02  3.7643879E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -1.3218159E-02  6.7640760E+05 -2.3789401E+04  2.6838150E+02  3.7664164E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -1.2394108E-02  5.1199795E+05 -2.1898013E+04  2.5700423E+02  3.7669711E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -1.1499598E-02  3.6090436E+05 -2.0096473E+04  2.4342349E+02  3.7671846E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.0555424E-02  2.2242487E+05 -1.8399359E+04  2.2799716E+02  3.7672145E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -9.5806423E-03  9.5761697E+04 -1.6818678E+04  2.1108071E+02  3.7672145E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -8.5926832E-03 -1.9960371E+04 -1.5363894E+04  1.9302603E+02  3.7672145E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -7.6074707E-03 -1.2567569E+05 -1.4041950E+04  1.7418065E+02  3.7672145E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -6.6395522E-03 -2.2235976E+05 -1.2857305E+04  1.5488747E+02  3.7672145E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -5.7022323E-03 -3.1101141E+05 -1.1811964E+04  1.3548504E+02  3.7671937E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -4.8077104E-03 -3.9263523E+05 -1.0905508E+04  1.1630813E+02  3.7671802E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -3.9672188E-03 -4.6822423E+05 -1.0135119E+04  9.7688796E+01  3.7671718E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -3.1911595E-03 -5.3874260E+05 -9.4955920E+03  7.9957693E+01  3.7668592E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -2.4892427E-03 -6.0510855E+05 -6.9988037E+03  6.1359461E+02  3.7666210E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.8706069E-03 -6.3965743E+05 -2.7332302E+03  5.7128691E+02  3.7665166E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -1.3400097E-03 -6.4458199E+05  1.2154419E+03  5.2556645E+02  3.7665025E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -8.9812898E-04 -6.2225231E+05  4.8193725E+03  4.7552539E+02  3.7665676E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -5.4189010E-04 -5.7526284E+05  7.7505167E+03  3.3868131E+02  3.7667211E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -2.6482253E-04 -5.1070820E+05  9.5656201E+03  1.6551408E+02  3.7669780E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -5.8037066E-05 -4.3756629E+05  1.0292054E+04  3.6273166E+01  3.7671749E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  8.8535011E-05 -3.6253796E+05  1.0223434E+04 -5.5334382E+01  3.7671844E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  1.8521846E-04 -2.9037317E+05  9.6074885E+03 -1.1576154E+02  3.7671983E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  2.4194397E-04 -2.2420546E+05  8.6463731E+03 -1.5121498E+02  3.7672145E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  2.6781695E-04 -1.6587366E+05  7.4994110E+03 -1.6738559E+02  3.7672145E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.7086434E-04 -1.1621684E+05  6.2873781E+03 -1.6929021E+02  3.7672145E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  2.5791932E-04 -7.5334424E+04  5.0976149E+03 -1.6119957E+02  3.7672145E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  2.3460766E-04 -4.2807559E+04  3.9894292E+03 -1.4662979E+02  3.7672145E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  2.0540533E-04 -1.7881392E+04  2.9993999E+03 -1.2837833E+02  3.7672145E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  1.7374237E-04  3.8988719E+02  2.1463176E+03 -1.0858898E+02  3.7672145E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  1.4213306E-04  1.3031909E+04  1.4355979E+03 -8.8833161E+01  3.7672145E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  1.1231705E-04  2.1068640E+04  8.6308519E+02 -7.0198154E+01  3.7672145E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  8.5400255E-05  2.5466009E+04  4.1822126E+02 -5.3375159E+01  3.7672145E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  6.1987798E-05  2.7096059E+04  8.6598145E+01 -3.8742374E+01  3.7672145E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  4.2303984E-05  2.6717332E+04 -1.4805837E+02 -2.6439990E+01  3.7672145E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  2.6296697E-05  2.4967588E+04 -3.0240990E+02 -1.6435435E+01  3.7672145E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  1.3725157E-05  2.2365487E+04 -3.9245907E+02 -8.5782229E+00  3.7672145E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  4.2312934E-06  1.9318384E+04 -4.3286108E+02 -2.6445584E+00  3.7672145E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -2.6041999E-06  1.6133920E+04 -4.3652204E+02  1.6276249E+00  3.7672145E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -7.2195317E-06  1.3033611E+04 -4.1441864E+02  4.5122073E+00  3.7672145E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -1.0041330E-05  1.0167036E+04 -3.7558170E+02  6.2758315E+00  3.7672145E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -1.1464061E-05  7.6256592E+03 -3.2719458E+02  7.1650378E+00  3.7672145E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -1.1837437E-05  5.4556134E+03 -2.7476621E+02  7.3983979E+00  3.7672145E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -1.1460075E-05  3.6690254E+03 -2.2234681E+02  7.1625469E+00  3.7672145E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -1.0577825E-05  2.2536934E+03 -1.7276153E+02  6.6111407E+00  3.7672145E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -9.3854482E-06  1.1810519E+03 -1.2784417E+02  5.8659051E+00  3.7672145E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -8.0305488E-06  4.1248269E+02 -8.8658172E+01  5.0190930E+00  3.7672145E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -6.6188883E-06 -9.5902426E+01 -5.5696939E+01  4.1368052E+00  3.7672145E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -5.2204248E-06 -3.8983424E+02 -2.9058484E+01  3.2627655E+00  3.7672145E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -3.8756057E-06 -5.1461893E+02 -8.5924157E+00  2.4222536E+00  3.7672145E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -2.6016025E-06 -5.1382691E+02  5.9813027E+00  1.6260015E+00  3.7672145E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -1.3983061E-06 -4.2873590E+02  1.4981097E+01  8.7394130E-01  3.7672145E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -2.5400731E-07 -2.9833387E+02  1.8698802E+01  1.5875457E-01  3.7672145E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  8.4923824E-07 -1.5969790E+02  1.7359533E+01 -5.3077390E-01  3.7672145E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  1.9305080E-06 -4.8575056E+01  1.1105103E+01 -1.2065675E+00  3.7672145E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  3.0050935E-06  0.0000000E+00  0.0000000E+00 -1.8781834E+00  3.7672145E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  1.5571425E-01 -3.4395841E+06  4.0000000E+04 -6.6352142E+01  1.0592669E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  1.5487259E-01 -3.1532198E+06  3.9501395E+04 -7.2149237E+01  1.0592669E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.5248777E-01 -2.8704414E+06  3.8961595E+04 -7.7795319E+01  1.1380365E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  1.4879539E-01 -2.5915651E+06  3.8381789E+04 -8.3261932E+01  3.7231753E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  1.4474217E-01 -2.3169690E+06  3.7762826E+04 -8.8672240E+01  3.7308977E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.4036702E-01 -2.0469376E+06  3.7105175E+04 -9.4008323E+01  3.7381460E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.3570800E-01 -1.7817511E+06  3.6409438E+04 -9.9252159E+01  3.7450204E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  1.3080235E-01 -1.5216852E+06  3.5676342E+04 -1.0438562E+02  3.7514115E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.2568641E-01 -1.2670096E+06  3.4906748E+04 -1.0939046E+02  3.7571479E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.2039566E-01 -1.0179874E+06  3.4101648E+04 -1.1424834E+02  3.7619474E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.1496463E-01 -7.7487370E+05  3.3262167E+04 -1.1894082E+02  3.7653473E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  1.0942692E-01 -5.3791527E+05  3.2389562E+04 -1.2344943E+02  3.7668621E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.0381518E-01 -3.0734906E+05  3.1485224E+04 -1.2775565E+02  3.7671944E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  9.8161140E-02 -8.3401469E+04  3.0550676E+04 -1.3184106E+02  3.7672145E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  9.2495627E-02  1.3371263E+05  2.9587573E+04 -1.3568740E+02  3.7672145E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  8.6848514E-02  3.4379085E+05  2.8597703E+04 -1.3927670E+02  3.7671875E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  8.1248710E-02  5.4664424E+05  2.7582977E+04 -1.4259147E+02  3.7668278E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  7.5724136E-02  7.4209816E+05  2.5576889E+04 -4.1465527E+02  3.7658014E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  7.0301720E-02  9.1604614E+05  2.2647081E+04 -3.9918016E+02  3.7637704E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  6.5005475E-02  1.0692880E+06  1.9826492E+04 -3.8431688E+02  3.7610177E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  5.9856614E-02  1.2025921E+06  1.7139473E+04 -3.6207720E+02  3.7586578E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  5.4873618E-02  1.3171096E+06  1.4637146E+04 -3.3301378E+02  3.7560826E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  5.0072403E-02  1.4143455E+06  1.2365380E+04 -2.9803222E+02  3.7541641E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  4.5466491E-02  1.4961118E+06  1.0311658E+04 -2.7244629E+02  3.7520352E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  4.1067290E-02  1.5637338E+06  8.3603618E+03 -2.6958032E+02  3.7504444E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.6884233E-02  1.6173592E+06  6.4385563E+03 -2.6425454E+02  3.7492783E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  3.2924803E-02  1.6572633E+06  4.5636710E+03 -2.5654693E+02  3.7483167E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  2.9194576E-02  1.6838451E+06  2.7524220E+03 -2.4657779E+02  3.7475734E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  2.5697274E-02  1.6976209E+06  1.0068924E+03 -2.3829155E+02  3.7471978E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  2.2434827E-02  1.6990203E+06 -6.9724591E+02 -2.3508020E+02  3.7471604E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.9407431E-02  1.6882096E+06 -2.3718420E+03 -2.3008538E+02  3.7474550E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  1.6613571E-02  1.6654479E+06 -4.0011095E+03 -2.2248894E+02  3.7480875E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  1.4050060E-02  1.6311293E+06 -5.5012906E+03 -1.9422803E+02  3.7489937E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  1.1712097E-02  1.5867194E+06 -6.8015951E+03 -1.6696765E+02  3.7499377E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  9.5934856E-03  1.5336320E+06 -7.9099515E+03 -1.4090912E+02  3.7511386E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  7.6868193E-03  1.4732187E+06 -8.8356332E+03 -1.1622471E+02  3.7526115E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02  5.9836690E-03  1.4067599E+06 -9.5890510E+03 -9.3058020E+01  3.7543645E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02  4.4747631E-03  1.3354575E+06 -1.0181549E+04 -7.1524613E+01  3.7557151E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02  3.1501899E-03  1.2604289E+06 -1.0625206E+04 -5.1713517E+01  3.7573026E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02  1.9995197E-03  1.1827021E+06 -1.0932651E+04 -3.3687908E+01  3.7591613E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  1.0119479E-03  1.1032126E+06 -1.1116879E+04 -1.7486459E+01  3.7604521E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02  1.7646023E-04  1.0228014E+06 -1.1191082E+04 -3.1254636E+00  3.7618620E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -5.1808119E-04  9.4221401E+05 -1.1168493E+04  9.4000651E+00  3.7635177E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -1.0828388E-03  8.6210099E+05 -1.1062239E+04  2.0114813E+01  3.7643141E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -1.5288727E-03  7.8301884E+05 -1.0885207E+04  2.9060813E+01  3.7652443E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.8671004E-03  7.0543243E+05 -1.0649921E+04  3.6296431E+01  3.7663465E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -2.1082323E-03  6.2971791E+05 -1.0368433E+04  4.1894792E+01  3.7665459E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -2.2626944E-03  5.5616656E+05 -1.0052221E+04  4.5941748E+01  3.7667916E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -2.3406148E-03  4.8498917E+05 -9.7121049E+03  4.8534989E+01  3.7671003E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -2.3517947E-03  4.1632116E+05 -9.3581609E+03  4.9782789E+01  3.7671772E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -2.3056847E-03  3.5022816E+05 -8.9996528E+03  4.9802789E+01  3.7671864E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -2.2113800E-03  2.8671211E+05 -8.6449667E+03  4.8721125E+01  3.7671992E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -2.0776213E-03  2.2571783E+05 -8.3015526E+03  4.6671684E+01  3.7672145E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -1.9128019E-03  1.6713990E+05 -7.9758707E+03  4.3795511E+01  3.7672145E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -1.7249826E-03  1.1083003E+05 -7.6733415E+03  4.0240394E+01  3.7672145E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.5219122E-03  5.6604691E+04 -7.3982978E+03  3.6160634E+01  3.7672145E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -1.3110526E-03  4.2531450E+03 -7.1539383E+03  3.1716983E+01  3.7672145E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -1.0996076E-03 -4.6454251E+04 -6.9422809E+03  2.7076738E+01  3.7672145E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -8.9455519E-04 -9.5757350E+04 -6.7641144E+03  2.2413975E+01  3.7672145E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -7.0267976E-04 -1.4389719E+05 -5.1023946E+03  4.3917485E+02  3.7672145E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -5.3060577E-04 -1.6926823E+05 -2.3275022E+03  3.3162861E+02  3.7672145E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -3.8182450E-04 -1.7744531E+05 -2.7453405E+02  2.3864031E+02  3.7672145E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -2.5746118E-04 -1.7324883E+05  1.1638587E+03  1.6091324E+02  3.7672145E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -1.5693834E-04 -1.6070823E+05  2.0962577E+03  9.8086462E+01  3.7672145E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -7.8530283E-05 -1.4308062E+05  2.6260621E+03  4.9081427E+01  3.7672145E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -1.9811308E-05 -1.2290665E+05  2.8473306E+03  1.2382067E+01  3.7672145E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  2.1994692E-05 -1.0208911E+05  2.8424180E+03 -1.3746682E+01  3.7672145E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  4.9752382E-05 -8.1982786E+04  2.6809871E+03 -3.1095239E+01  3.7672145E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  6.6228561E-05 -6.3487315E+04  2.4200300E+03 -4.1392851E+01  3.7672145E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  7.3968357E-05 -4.7136776E+04  2.1045869E+03 -4.6230223E+01  3.7672145E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  7.5221742E-05 -3.3182163E+04  1.7689092E+03 -4.7013589E+01  3.7672145E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  7.1908986E-05 -2.1664278E+04  1.4378651E+03 -4.4943116E+01  3.7672145E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  6.5615045E-05 -1.2475946E+04  1.1284360E+03 -4.1009403E+01  3.7672145E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  5.7604310E-05 -5.4133690E+03  8.5119245E+02 -3.6002694E+01  3.7672145E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  4.8848651E-05 -2.1709765E+02  6.1167328E+02 -3.0530407E+01  3.7672145E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  4.0063117E-05  3.3964804E+03  4.1162181E+02 -2.5039448E+01  3.7672145E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  3.1744967E-05  5.7119667E+03  2.5005362E+02 -1.9840605E+01  3.7672145E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  2.4212832E-05  6.9988375E+03  1.2414857E+02 -1.5133020E+01  3.7672145E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  1.7643794E-05  7.5011162E+03  2.9971158E+01 -1.1027371E+01  3.7672145E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.2106973E-05  7.4316327E+03 -3.6968067E+01 -7.5668579E+00  3.7672145E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  7.5928053E-06  6.9697811E+03 -8.1292568E+01 -4.7455033E+00  3.7672145E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  4.0377378E-06  6.2618267E+03 -1.0746129E+02 -2.5235861E+00  3.7672145E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  1.3443497E-06  5.4229634E+03 -1.1957099E+02 -8.4021855E-01  3.7672145E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -6.0279368E-07  4.5404685E+03 -1.2123949E+02  3.7674605E-01  3.7672145E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -1.9251309E-06  3.6774417E+03 -1.1555166E+02  1.2032068E+00  3.7672145E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -2.7414215E-06  2.8767385E+03 -1.0505191E+02  1.7133884E+00  3.7672145E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -3.1618490E-06  2.1648178E+03 -9.1769556E+01  1.9761557E+00  3.7672145E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -3.2843797E-06  1.5553112E+03 -7.7265541E+01  2.0527373E+00  3.7672145E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -3.1928866E-06  1.0521971E+03 -6.2691692E+01  1.9955541E+00  3.7672145E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -2.9566024E-06  6.5251809E+02 -4.8855342E+01  1.8478765E+00  3.7672145E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -2.6305263E-06  3.4862398E+02 -3.6284302E+01  1.6440789E+00  3.7672145E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -2.2564767E-06  1.2995412E+02 -2.5288546E+01  1.4102979E+00  3.7672145E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -1.8645443E-06 -1.5607678E+01 -1.6016248E+01  1.1653402E+00  3.7672145E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -1.4747596E-06 -1.0075803E+02 -8.5028147E+00  9.2172476E-01  3.7672145E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -1.0988401E-06 -1.3812478E+02 -2.7122153E+00  6.8677507E-01  3.7672145E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -7.4192771E-07 -1.3988721E+02  1.4295123E+00  4.6370482E-01  3.7672145E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -4.0426495E-07 -1.1760926E+02  4.0084458E+00  2.5266560E-01  3.7672145E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -8.2786209E-08 -8.2231506E+01  5.1043109E+00  5.1741380E-02  3.7672145E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  2.2737680E-07 -4.4170347E+01  4.7789821E+00 -1.4211050E-01  3.7672145E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  5.3146160E-07 -1.3475588E+01  3.0715957E+00 -3.3216350E-01  3.7672145E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  8.3369205E-07  0.0000000E+00  0.0000000E+00 -5.2105753E-01  3.7672145E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  3.0000000E+04  4.1101831E-01  2.9298466E+06  3.0000000E+04 -2.6135719E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  6.0000000E+04  1.9548910E+00  6.4205620E+06  6.0000000E+04 -1.2327170E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  4.0000000E+04  1.5571425E-01 -3.4395841E+06  4.0000000E+04 -7.7098821E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
