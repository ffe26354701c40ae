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
  0.0000000E+00  4.2173101E-01 -2.8237980E-06  3.0000000E+04 -9.2474001E+01  3.7672145E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  4.0255839E-01  2.1552034E+05  2.9310029E+04 -9.9184574E+01  3.7672145E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  3.8341542E-01  4.2589598E+05  2.8572198E+04 -1.0576859E+02  3.7671761E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  3.6433106E-01  6.3078272E+05  2.7787498E+04 -1.1220360E+02  3.7665421E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  3.4533351E-01  8.2984414E+05  2.6957088E+04 -1.1846581E+02  3.7646691E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  3.2645024E-01  1.0227529E+06  2.6082304E+04 -1.2452988E+02  3.7618572E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  3.0770790E-01  1.2091919E+06  2.5164669E+04 -1.3036865E+02  3.7584927E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  2.8913235E-01  1.3888559E+06  2.4205911E+04 -1.3595288E+02  3.7546841E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  2.7074855E-01  1.5614529E+06  2.3207978E+04 -1.4125082E+02  3.7504910E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  2.5258058E-01  1.7267059E+06  2.2173055E+04 -1.4622773E+02  3.7464161E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  2.3465154E-01  1.8843546E+06  2.1103592E+04 -1.5084524E+02  3.7425444E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  2.1698351E-01  2.0341574E+06  2.0002332E+04 -1.5506053E+02  3.7384671E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.9959755E-01  2.1758936E+06  1.8872343E+04 -1.5882520E+02  3.7346473E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.8251362E-01  2.3093661E+06  1.7717071E+04 -1.6208380E+02  3.7310897E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  1.6575055E-01  2.4344041E+06  1.6540390E+04 -1.6477181E+02  3.7275093E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  1.4932605E-01  2.5508665E+06  1.5346686E+04 -1.6681272E+02  3.7243786E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  1.3325661E-01  2.6586458E+06  1.4140950E+04 -1.6811387E+02  3.7211962E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  1.1755754E-01  2.7576730E+06  1.1885353E+04 -4.5844094E+02  3.7184497E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  1.0224293E-01  2.8328962E+06  8.6610171E+03 -4.3720793E+02  1.1456380E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  8.8210197E-02  2.8853264E+06  5.6246921E+03 -4.0621570E+02  1.1349160E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  7.5495409E-02  2.9165666E+06  2.8426239E+03 -3.6658102E+02  1.1296616E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  6.4119029E-02  2.9286693E+06  3.7067706E+02 -3.2007088E+02  1.1276569E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  5.4089000E-02  2.9240450E+06 -1.8109449E+03 -2.8593522E+02  1.1284248E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  4.5402282E-02  2.9044634E+06 -3.8207316E+03 -2.7233889E+02  1.1317039E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  3.8046012E-02  2.8706307E+06 -5.7268970E+03 -2.5715148E+02  1.1374470E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.1998053E-02  2.8233365E+06 -7.5220562E+03 -2.4150386E+02  1.1457974E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  2.7227474E-02  2.7633950E+06 -9.2077006E+03 -2.2673071E+02  3.0447725E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  2.2927387E-02  2.6916527E+06 -1.0794916E+04 -2.1416252E+02  3.7202627E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  1.9002369E-02  2.6087707E+06 -1.2303890E+04 -2.0499679E+02  3.7226660E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  1.5440636E-02  2.5152253E+06 -1.3738141E+04 -1.9340635E+02  3.7253111E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.2228911E-02  2.4116188E+06 -1.5004956E+04 -1.5848669E+02  3.7281645E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  9.3525214E-03  2.2997628E+06 -1.6026404E+04 -1.2524897E+02  3.7313379E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  6.7956409E-03  2.1813819E+06 -1.6815495E+04 -9.3942940E+01  3.7344995E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  4.5415663E-03  2.0581007E+06 -1.7386770E+04 -6.4744569E+01  3.7378776E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  2.5729262E-03  1.9314347E+06 -1.7755899E+04 -3.7791141E+01  3.7412012E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  8.7191567E-04  1.8027828E+06 -1.7939407E+04 -1.3183365E+01  3.7445174E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -5.7951331E-04  1.6734225E+06 -1.7954422E+04  9.0125911E+00  3.7478620E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -1.7994764E-03  1.5445062E+06 -1.7818430E+04  2.8762831E+01  3.7508835E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -2.8059773E-03  1.4170597E+06 -1.7549058E+04  4.6062923E+01  3.7540914E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -3.6167973E-03  1.2919815E+06 -1.7163862E+04  6.0935801E+01  3.7566102E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -4.2493280E-03  1.1700444E+06 -1.6680151E+04  7.3428388E+01  3.7594271E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -4.7205175E-03  1.0518977E+06 -1.6114814E+04  8.3609805E+01  3.7613252E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -5.0467304E-03  9.3807085E+05 -1.5484174E+04  9.1567876E+01  3.7635679E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -5.2437319E-03  8.2897794E+05 -1.4803862E+04  9.7407563E+01  3.7646812E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -5.3265823E-03  7.2492322E+05 -1.4088703E+04  1.0124768E+02  3.7660563E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -5.3096467E-03  6.2610720E+05 -1.3352622E+04  1.0321953E+02  3.7665564E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -5.2065384E-03  5.3263347E+05 -1.2608560E+04  1.0346433E+02  3.7668843E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -5.0301290E-03  4.4451599E+05 -1.1868414E+04  1.0213174E+02  3.7671742E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -4.7925497E-03  3.6168691E+05 -1.1142978E+04  9.9378312E+01  3.7671846E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -4.5051990E-03  2.8400462E+05 -1.0441898E+04  9.5366053E+01  3.7671999E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -4.1787667E-03  2.1126220E+05 -9.7736392E+03  9.0261361E+01  3.7672145E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -3.8232630E-03  1.4319602E+05 -9.1454554E+03  8.4234131E+01  3.7672145E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -3.4480543E-03  7.9494572E+04 -8.5633670E+03  7.7457093E+01  3.7672145E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -3.0619066E-03  1.9807403E+04 -8.0321420E+03  7.0105413E+01  3.7672145E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -2.6730331E-03 -3.6245775E+04 -7.5552791E+03  6.2356516E+01  3.7672145E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -2.2891474E-03 -8.9065892E+04 -7.1349911E+03  5.4390142E+01  3.7672145E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -1.9175179E-03 -1.3906520E+05 -6.7721876E+03  4.6388592E+01  3.7672145E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -1.5650249E-03 -1.8665781E+05 -6.4664549E+03  3.8537172E+01  3.7672145E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -1.2382175E-03 -2.3225008E+05 -6.2160319E+03  3.1024778E+01  3.7672145E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -9.4336973E-04 -2.7623083E+05 -4.3709113E+03  4.8150871E+02  3.7672018E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -6.8653372E-04 -2.9524637E+05 -1.0927791E+03  4.2908357E+02  3.7671971E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -4.7032625E-04 -2.9201415E+05  1.5101558E+03  2.9395390E+02  3.7671979E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -2.9430253E-04 -2.7353935E+05  3.2305705E+03  1.8393908E+02  3.7672026E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -1.5592021E-04 -2.4552538E+05  4.2435717E+03  9.7450131E+01  3.7672110E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -5.1324256E-05 -2.1245622E+05  4.7098717E+03  3.2077660E+01  3.7672145E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  2.4035957E-05 -1.7772122E+05  4.7712704E+03 -1.5022473E+01  3.7672145E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  7.4940255E-05 -1.4376255E+05  4.5485739E+03 -4.6837659E+01  3.7672145E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  1.0606163E-04 -1.1222996E+05  4.1413197E+03 -6.6288520E+01  3.7672145E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  1.2173923E-04 -8.4132225E+04  3.6287677E+03 -7.6087022E+01  3.7672145E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  1.2583954E-04 -5.9977683E+04  3.0717155E+03 -7.8649715E+01  3.7672145E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  1.2168643E-04 -3.9899517E+04  2.5147820E+03 -7.6054017E+01  3.7672145E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  1.1204280E-04 -2.3763442E+04  1.9888913E+03 -7.0026753E+01  3.7672145E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  9.9129135E-05 -1.1257227E+04  1.5137544E+03 -6.1955709E+01  3.7672145E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  8.4666378E-05 -1.9626408E+03  1.1002145E+03 -5.2916486E+01  3.7672145E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  6.9933545E-05  4.5887816E+03  7.5236467E+02 -4.3708466E+01  3.7672145E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  5.5832167E-05  8.8742939E+03  4.6939182E+02 -3.4895104E+01  3.7672145E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  4.2951965E-05  1.1350722E+04  2.4712752E+02 -2.6844978E+01  3.7672145E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  3.1633717E-05  1.2435350E+04  7.9309739E+01 -1.9771073E+01  3.7672145E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  2.2026676E-05  1.2494875E+04 -4.1426144E+01 -1.3766672E+01  3.7672145E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.4139034E-05  1.1840563E+04 -1.2279899E+02 -8.8368960E+00  3.7672145E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  7.8807511E-06  1.0727984E+04 -1.7234351E+02 -4.9254694E+00  3.7672145E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  3.0987282E-06  9.3599206E+03 -1.9704733E+02 -1.9367052E+00  3.7672145E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02 -3.9529177E-07  7.8913298E+03 -2.0313007E+02  2.4705736E-01  3.7672145E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -2.8033993E-06  6.4354379E+03 -1.9593301E+02  1.7521245E+00  3.7672145E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -4.3259371E-06  5.0702875E+03 -1.7989200E+02  2.7037107E+00  3.7672145E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -5.1507612E-06  3.8452277E+03 -1.5856943E+02  3.2192258E+00  3.7672145E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -5.4464501E-06  2.7869997E+03 -1.3472571E+02  3.4040313E+00  3.7672145E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -5.3586247E-06  1.9051983E+03 -1.1041429E+02  3.3491404E+00  3.7672145E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -5.0086281E-06  1.1969902E+03 -8.7087971E+01  3.1303926E+00  3.7672145E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -4.4939158E-06  6.5104507E+02 -6.5707247E+01  2.8086974E+00  3.7672145E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -3.8896143E-06  2.5069390E+02 -4.6844304E+01  2.4310089E+00  3.7672145E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -3.2508152E-06 -2.3637215E+01 -3.0778338E+01  2.0317595E+00  3.7672145E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -2.6152688E-06 -1.9264159E+02 -1.7579649E+01  1.6345430E+00  3.7672145E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -2.0062314E-06 -2.7690862E+02 -7.1812733E+00  1.2538947E+00  3.7672145E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -1.4352990E-06 -2.9616993E+02  5.6217031E-01  8.9706190E-01  3.7672145E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -9.0512206E-07 -2.6892347E+02  5.8281178E+00  5.6570129E-01  3.7672145E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -4.1195120E-07 -2.1234737E+02  8.7915326E+00  2.5746950E-01  3.7672145E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02  5.1998906E-08 -1.4242112E+02  9.6014253E+00 -3.2499316E-02  3.7672145E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  4.9635068E-07 -7.4177672E+01  8.3676387E+00 -3.1021918E-01  3.7672145E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  9.3049499E-07 -2.2014968E+01  5.1572359E+00 -5.8155937E-01  3.7672145E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  1.3616099E-06  0.0000000E+00  0.0000000E+00 -8.5100617E-01  3.7672145E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.9670383E+00 -5.4862362E-05  6.0000000E+04 -1.5450801E+02  3.7672145E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  1.8779066E+00  4.3690833E+05  5.8847147E+04 -1.6572903E+02  3.7672145E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.7888349E+00  8.6521925E+05  5.7614265E+04 -1.7673811E+02  3.7642780E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  1.6998824E+00  1.2843562E+06  5.6303028E+04 -1.8749436E+02  3.7567683E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  1.6111072E+00  1.6937556E+06  5.4915416E+04 -1.9795332E+02  3.7472939E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.5225662E+00  2.0928698E+06  5.3453746E+04 -2.0806636E+02  3.7370289E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.4343156E+00  2.4811687E+06  5.1920699E+04 -2.1777996E+02  3.7262134E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  1.3464102E+00  2.8581434E+06  5.0319366E+04 -2.2703472E+02  1.1412055E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.2598031E+00  3.2232188E+06  4.8653086E+04 -2.3582080E+02  1.0848826E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.1747362E+00  3.5759153E+06  4.6925391E+04 -2.4409437E+02  1.0451695E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.0914429E+00  3.9157805E+06  4.5140132E+04 -2.5181097E+02  1.0150846E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  1.0101494E+00  4.2423919E+06  4.3301482E+04 -2.5892522E+02  9.9147092E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  9.3107406E-01  4.5553587E+06  4.1413944E+04 -2.6539088E+02  9.7251694E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  8.5442697E-01  4.8543249E+06  3.9482357E+04 -2.7116093E+02  9.5689312E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  7.8040972E-01  5.1389711E+06  3.7511902E+04 -2.7618780E+02  9.4386618E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  7.0921494E-01  5.4090175E+06  3.5508101E+04 -2.8042362E+02  9.3285630E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  6.4102603E-01  5.6642261E+06  3.3476821E+04 -2.8382069E+02  9.2345112E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  5.7601686E-01  5.9044035E+06  2.9313754E+04 -8.7258703E+02  9.1535404E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  5.1435158E-01  6.0990116E+06  2.3009514E+04 -8.7859054E+02  9.0924517E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  4.5616361E-01  6.2477259E+06  1.6721882E+04 -8.6797395E+02  9.0482058E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  4.0155515E-01  6.3510864E+06  1.0574466E+04 -8.3964159E+02  9.0186284E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  3.5059737E-01  6.4105548E+06  4.6967237E+03 -7.9306469E+02  9.0020032E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  3.0333124E-01  6.4285416E+06 -8.7332534E+02 -7.5417114E+02  8.9970353E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  2.5976918E-01  6.4070617E+06 -6.2473943E+03 -7.3862578E+02  9.0029649E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  2.1989636E-01  6.3469226E+06 -1.1475351E+04 -7.1358450E+02  9.0197864E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  1.8367136E-01  6.2494265E+06 -1.6489422E+04 -6.7921293E+02  9.0476918E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  1.5102704E-01  6.1163619E+06 -2.1223787E+04 -6.3588836E+02  9.0871448E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  1.2187197E-01  5.9499839E+06 -2.5641872E+04 -5.9135770E+02  9.1388472E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  9.6092020E-02  5.7526124E+06 -2.9747642E+04 -5.4913386E+02  9.2038686E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  7.3552179E-02  5.5264498E+06 -3.3523091E+04 -4.9960189E+02  9.2841174E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  5.4098157E-02  5.2740793E+06 -3.6915182E+04 -4.4264559E+02  9.3819805E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  3.7558320E-02  4.9984706E+06 -3.9869005E+04 -3.7786094E+02  9.5008077E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  2.3745838E-02  4.7030008E+06 -4.2324121E+04 -3.0411556E+02  9.6450530E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  1.2461114E-02  4.3915130E+06 -4.4058461E+04 -1.7764564E+02  9.8202891E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  3.4946106E-03  4.0705841E+06 -4.4882769E+04 -5.1328840E+01  1.0033023E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -3.3686474E-03  3.7467841E+06 -4.4884191E+04  5.0933948E+01  1.0292022E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -8.3446835E-03  3.4254357E+06 -4.4233633E+04  1.2977652E+02  1.0607973E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -1.1646747E-02  3.1106475E+06 -4.3096256E+04  1.8616160E+02  1.0998652E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -1.3482667E-02  2.8053634E+06 -4.1629281E+04  2.2133146E+02  1.8457509E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -1.4530669E-02  2.5114743E+06 -3.9951162E+04  2.4481271E+02  3.7253878E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -1.5229191E-02  2.2302413E+06 -3.8122458E+04  2.6316043E+02  3.7331299E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -1.5618012E-02  1.9626196E+06 -3.6179226E+04  2.7662623E+02  3.7403192E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -1.5734818E-02  1.7093110E+06 -3.4155599E+04  2.8549253E+02  3.7468601E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -1.5615130E-02  1.4707787E+06 -3.2083586E+04  2.9006666E+02  3.7526500E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -1.5292266E-02  1.2472631E+06 -2.9992915E+04  2.9067539E+02  3.7575807E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.4797328E-02  1.0387990E+06 -2.7910907E+04  2.8766005E+02  3.7615487E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -1.4159227E-02  8.4523278E+05 -2.5862391E+04  2.8137215E+02  3.7644893E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -1.3404731E-02  6.6624128E+05 -2.3869641E+04  2.7216965E+02  3.7664422E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -1.2558535E-02  5.0134988E+05 -2.1952340E+04  2.6041379E+02  3.7670186E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -1.1643347E-02  3.4995144E+05 -2.0127572E+04  2.4646636E+02  3.7671864E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.0680001E-02  2.1132500E+05 -1.8409816E+04  2.3068803E+02  3.7672145E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -9.6875759E-03  8.4654516E+04 -1.6810967E+04  2.1343667E+02  3.7672145E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -8.6835014E-03 -3.0952574E+04 -1.5340357E+04  1.9506618E+02  3.7672145E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -7.6836862E-03 -1.3644701E+05 -1.4004786E+04  1.7592568E+02  3.7672145E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -6.7026472E-03 -2.3281958E+05 -1.2808560E+04  1.5635935E+02  3.7672145E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -5.7536461E-03 -3.2108327E+05 -1.1753522E+04  1.3670663E+02  3.7671917E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -4.8488291E-03 -4.0225568E+05 -1.0839088E+04  1.1730287E+02  3.7671789E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -3.9993662E-03 -4.7734157E+05 -1.0062268E+04  9.8480394E+01  3.7671391E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -3.2155909E-03 -5.4731567E+05 -9.4176874E+03  8.0569845E+01  3.7668255E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -2.5071385E-03 -6.1310549E+05 -6.9148077E+03  6.1467454E+02  3.7665960E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.8830684E-03 -6.4702215E+05 -2.6420232E+03  5.7221003E+02  3.7664959E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -1.3480508E-03 -6.5126653E+05  1.3126861E+03  5.2632033E+02  3.7664840E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -9.0267038E-04 -6.2821751E+05  4.9213413E+03  4.7608389E+02  3.7665498E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -5.4375312E-04 -5.8047965E+05  7.8586878E+03  3.3984570E+02  3.7667029E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -2.6472553E-04 -5.1511620E+05  9.6777648E+03  1.6545346E+02  3.7669584E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -5.6587030E-05 -4.4116855E+05  1.0400718E+04  3.5366894E+01  3.7671745E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  9.0842370E-05 -3.6538142E+05  1.0323644E+04 -5.6776481E+01  3.7671840E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  1.8799185E-04 -2.9253254E+05  9.6962666E+03 -1.1749490E+02  3.7671978E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  2.4488624E-04 -2.2577058E+05  8.7222909E+03 -1.5305390E+02  3.7672145E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  2.7071272E-04 -1.6693983E+05  7.5621932E+03 -1.6919545E+02  3.7672145E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.7356690E-04 -1.1687787E+05  6.3375641E+03 -1.7097931E+02  3.7672145E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  2.6033771E-04 -7.5677866E+04  5.1362787E+03 -1.6271107E+02  3.7672145E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  2.3669462E-04 -4.2911766E+04  4.0179560E+03 -1.4793414E+02  3.7672145E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  2.0714651E-04 -1.7813980E+04  3.0193135E+03 -1.2946657E+02  3.7672145E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  1.7514705E-04  5.7250330E+02  2.1591530E+03 -1.0946691E+02  3.7672145E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  1.4322637E-04  1.3284215E+04  1.4428128E+03 -8.9516484E+01  3.7672145E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  1.1313372E-04  2.1355208E+04  8.6600256E+02 -7.0708572E+01  3.7672145E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  8.5979711E-05  2.5760376E+04  4.1799735E+02 -5.3737319E+01  3.7672145E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  6.2370548E-05  2.7379446E+04  8.4209263E+01 -3.8981593E+01  3.7672145E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  4.2529024E-05  2.6977334E+04 -1.5181477E+02 -2.6580640E+01  3.7672145E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  2.6399806E-05  2.5196911E+04 -3.0690464E+02 -1.6499878E+01  3.7672145E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  1.3737891E-05  2.2560787E+04 -3.9721446E+02 -8.5861819E+00  3.7672145E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  4.1805282E-06  1.9479245E+04 -4.3753090E+02 -2.6128301E+00  3.7672145E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -2.6963288E-06  1.6261985E+04 -4.4087035E+02  1.6852055E+00  3.7672145E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -7.3354017E-06  1.3131863E+04 -4.1829896E+02  4.5846260E+00  3.7672145E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -1.0167421E-05  1.0239227E+04 -3.7891761E+02  6.3546382E+00  3.7672145E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -1.1590438E-05  7.6758750E+03 -3.2996242E+02  7.2440236E+00  3.7672145E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -1.1957190E-05  5.4879474E+03 -2.7698026E+02  7.4732440E+00  3.7672145E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -1.1568756E-05  3.6873571E+03 -2.2404688E+02  7.2304724E+00  3.7672145E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -1.0672910E-05  2.2615438E+03 -1.7400313E+02  6.6705690E+00  3.7672145E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -9.4658576E-06  1.1815017E+03 -1.2869090E+02  5.9161610E+00  3.7672145E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -8.0962205E-06  4.0813716E+02 -8.9176228E+01  5.0601378E+00  3.7672145E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -6.6704202E-06 -1.0291549E+02 -5.5951287E+01  4.1690126E+00  3.7672145E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -5.2587820E-06 -3.9784511E+02 -2.9110582E+01  3.2867388E+00  3.7672145E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -3.9018906E-06 -5.2238472E+02 -8.4990683E+00  2.4386816E+00  3.7672145E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -2.6168836E-06 -5.2049588E+02  6.1681737E+00  1.6355523E+00  3.7672145E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -1.4035012E-06 -4.3381285E+02  1.5214040E+01  8.7718828E-01  3.7672145E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -2.4981511E-07 -3.0165042E+02  1.8934001E+01  1.5613444E-01  3.7672145E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  8.6236143E-07 -1.6138982E+02  1.7555772E+01 -5.3897589E-01  3.7672145E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  1.9523294E-06 -4.9067511E+01  1.1222718E+01 -1.2202059E+00  3.7672145E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  3.0355452E-06  0.0000000E+00  0.0000000E+00 -1.8972158E+00  3.7672145E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  1.5925248E-01 -3.4651093E+06  4.0000000E+04 -6.6863221E+01  1.0564422E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  1.5840231E-01 -3.1787574E+06  3.9497548E+04 -7.2706712E+01  1.0564422E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.5599231E-01 -2.8960186E+06  3.8953558E+04 -7.8401684E+01  1.1344615E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  1.5225895E-01 -2.6172118E+06  3.8369204E+04 -8.3918750E+01  3.7224023E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  1.4816111E-01 -2.3427189E+06  3.7745323E+04 -8.9381538E+01  3.7301918E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.4373770E-01 -2.0728270E+06  3.7082370E+04 -9.4772232E+01  3.7375080E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.3902677E-01 -1.8078194E+06  3.6380927E+04 -1.0007291E+02  3.7443875E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  1.3406556E-01 -1.5479744E+06  3.5641709E+04 -1.0526555E+02  3.7507949E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.2889041E-01 -1.2935651E+06  3.4865558E+04 -1.1033199E+02  3.7565687E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.2353674E-01 -1.0448575E+06  3.4053448E+04 -1.1525397E+02  3.7614457E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.1803907E-01 -8.0211032E+05  3.3206487E+04 -1.2001314E+02  3.7649980E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  1.1243096E-01 -5.6557355E+05  3.2325911E+04 -1.2459107E+02  3.7667553E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.0674502E-01 -3.3548779E+05  3.1413094E+04 -1.2896927E+02  3.7671889E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.0101290E-01 -1.1208318E+05  3.0469539E+04 -1.3312931E+02  3.7672145E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  9.5265366E-02  1.0442154E+05  2.9496884E+04 -1.3705287E+02  3.7672145E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  8.9532199E-02  3.1382001E+05  2.8496894E+04 -1.4072188E+02  3.7671931E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  8.3842215E-02  5.1591914E+05  2.7471469E+04 -1.4411863E+02  3.7669560E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  7.8223232E-02  7.1054006E+05  2.5552646E+04 -3.8888776E+02  3.7662801E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  7.2702049E-02  8.8499125E+05  2.2793679E+04 -3.7749198E+02  3.7640766E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  6.7302750E-02  1.0398611E+06  2.0143637E+04 -3.5863064E+02  3.7615457E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  6.2046759E-02  1.1761252E+06  1.7654756E+04 -3.3272524E+02  3.7593319E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  5.6952953E-02  1.2951245E+06  1.5374994E+04 -3.0054187E+02  3.7565476E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  5.2037873E-02  1.3985260E+06  1.3285510E+04 -2.7987054E+02  3.7545156E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  4.7315892E-02  1.4873996E+06  1.1273845E+04 -2.7892514E+02  3.7522588E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  4.2799406E-02  1.5617932E+06  9.2780978E+03 -2.7544915E+02  3.7504957E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.8498793E-02  1.6218859E+06  7.3163148E+03 -2.6949057E+02  3.7491907E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  3.4422439E-02  1.6679858E+06  5.4060423E+03 -2.6114067E+02  3.7480240E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  3.0576788E-02  1.7005251E+06  3.5473297E+03 -2.5516838E+02  3.7471289E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  2.6966398E-02  1.7198130E+06  1.7155902E+03 -2.5364816E+02  3.7466148E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  2.3593970E-02  1.7259279E+06 -9.8668531E+01 -2.5031259E+02  3.7464547E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  2.0460360E-02  1.7190427E+06 -1.8822693E+03 -2.4513205E+02  3.7466364E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  1.7564604E-02  1.6994262E+06 -3.6115553E+03 -2.3522517E+02  3.7471613E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  1.4903954E-02  1.6675920E+06 -5.2000820E+03 -2.0603226E+02  3.7480390E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  1.2473953E-02  1.6250540E+06 -6.5819814E+03 -1.7782867E+02  3.7491283E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  1.0268651E-02  1.5732750E+06 -7.7651380E+03 -1.5082595E+02  3.7502430E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  8.2808253E-03  1.5136554E+06 -8.7588533E+03 -1.2520608E+02  3.7516219E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02  6.5021565E-03  1.4475241E+06 -9.5736327E+03 -1.0112154E+02  3.7532855E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02  4.9234184E-03  1.3761308E+06 -1.0220976E+04 -7.8695919E+01  3.7549342E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02  3.5346665E-03  1.3006389E+06 -1.0713171E+04 -5.8025086E+01  3.7564362E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02  2.3254069E-03  1.2221209E+06 -1.1063104E+04 -3.9178456E+01  3.7581967E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  1.2847249E-03  1.1415551E+06 -1.1284067E+04 -2.2200046E+01  3.7598548E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02  4.0143776E-04  1.0598228E+06 -1.1389584E+04 -7.1102656E+00  3.7611913E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -3.3577538E-04  9.7770719E+05 -1.1393248E+04  6.0923085E+00  3.7627602E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -9.3828862E-04  8.9589397E+05 -1.1308569E+04  1.7429649E+01  3.7639694E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -1.4174131E-03  8.1497196E+05 -1.1148831E+04  2.6942189E+01  3.7648494E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.7843203E-03  7.3543541E+05 -1.0926965E+04  3.4687186E+01  3.7659037E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -2.0499902E-03  6.5768692E+05 -1.0655436E+04  4.0737405E+01  3.7664674E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -2.2251389E-03  5.8204121E+05 -1.0346137E+04  4.5179221E+01  3.7666986E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -2.3201830E-03  5.0872958E+05 -1.0010291E+04  4.8111315E+01  3.7669884E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -2.3452175E-03  4.3790503E+05 -9.6583730E+03  4.9643564E+01  3.7671749E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -2.3099920E-03  3.6964799E+05 -9.3000312E+03  4.9895827E+01  3.7671834E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -2.2238994E-03  3.0397245E+05 -8.9440172E+03  4.8996951E+01  3.7671952E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -2.0959775E-03  2.4083274E+05 -8.5981256E+03  4.7084038E+01  3.7672127E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -1.9349149E-03  1.8013055E+05 -8.2691366E+03  4.4301812E+01  3.7672145E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -1.7490649E-03  1.2172248E+05 -7.9627622E+03  4.0802187E+01  3.7672145E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.5464649E-03  6.5427925E+04 -7.6835959E+03  3.6744007E+01  3.7672145E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -1.3348615E-03  1.1037279E+04 -7.4350628E+03  3.2292969E+01  3.7672145E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -1.1217392E-03 -4.1679452E+04 -7.2193699E+03  2.7621707E+01  3.7672145E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -9.1435241E-04 -9.2963699E+04 -7.0374557E+03  2.2910014E+01  3.7672145E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -7.1975817E-04 -1.4305901E+05 -5.3355238E+03  4.4984886E+02  3.7672145E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -5.4485003E-04 -1.6983219E+05 -2.4901554E+03  3.4053127E+02  3.7672145E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -3.9331222E-04 -1.7894989E+05 -3.7929029E+02  2.4582014E+02  3.7672145E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -2.6639939E-04 -1.7532182E+05  1.1050608E+03  1.6649962E+02  3.7672145E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -1.6361231E-04 -1.6305999E+05  2.0725872E+03  1.0225769E+02  3.7672145E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -8.3263629E-05 -1.4549488E+05  2.6280580E+03  5.2039768E+01  3.7672145E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -2.2936254E-05 -1.2523002E+05  2.8670078E+03  1.4335159E+01  3.7672145E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  2.0158430E-05 -1.0422031E+05  2.8732579E+03 -1.2599019E+01  3.7672145E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  4.8911534E-05 -8.3862292E+04  2.7178504E+03 -3.0569709E+01  3.7672145E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  6.6124491E-05 -6.5087857E+04  2.4590194E+03 -4.1327807E+01  3.7672145E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  7.4380818E-05 -4.8454960E+04  2.1428824E+03 -4.6488011E+01  3.7672145E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  7.5969340E-05 -3.4231334E+04  1.8045946E+03 -4.7480837E+01  3.7672145E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  7.2847346E-05 -2.2468644E+04  1.4697570E+03 -4.5529591E+01  3.7672145E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  6.6633480E-05 -1.3065899E+04  1.1559252E+03 -4.1645925E+01  3.7672145E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  5.8621639E-05 -5.8218989E+03  8.7410117E+02 -3.6638524E+01  3.7672145E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  4.9808655E-05 -4.7715975E+02  6.3013301E+02 -3.1130409E+01  3.7672145E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  4.0930010E-05  3.2537855E+03  4.2597101E+02 -2.5581256E+01  3.7672145E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  3.2499113E-05  5.6585537E+03  2.6075548E+02 -2.0311946E+01  3.7672145E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  2.4846881E-05  7.0102728E+03  1.3172699E+02 -1.5529300E+01  3.7672145E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  1.8159320E-05  7.5568564E+03  3.4963042E+01 -1.1349575E+01  3.7672145E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.2511645E-05  7.5149741E+03 -3.4046627E+01 -7.8197780E+00  3.7672145E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  7.8980928E-06  7.0676111E+03 -7.9968537E+01 -4.9363080E+00  3.7672145E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  4.2571027E-06  6.3642526E+03 -1.0731773E+02 -2.6606892E+00  3.7672145E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  1.4918867E-06  5.5228764E+03 -1.2025295E+02 -9.3242919E-01  3.7672145E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -5.1333566E-07  4.6330871E+03 -1.2245469E+02  3.2083479E-01  3.7672145E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -1.8810067E-06  3.7598662E+03 -1.1706742E+02  1.1756292E+00  3.7672145E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -2.7312890E-06  2.9475381E+03 -1.0668976E+02  1.7070556E+00  3.7672145E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -3.1759656E-06  2.2236632E+03 -9.3398434E+01  1.9849785E+00  3.7672145E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -3.3146477E-06  1.6026589E+03 -7.8794554E+01  2.0716548E+00  3.7672145E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -3.2327905E-06  1.0890273E+03 -6.4062818E+01  2.0204941E+00  3.7672145E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -3.0010742E-06  6.8012300E+02 -5.0036622E+01  1.8756714E+00  3.7672145E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -2.6757673E-06  3.6844419E+02 -3.7263729E+01  1.6723546E+00  3.7672145E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -2.2997595E-06  1.4345517E+02 -2.6068794E+01  1.4373497E+00  3.7672145E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -1.9040110E-06 -7.0236123E+00 -1.6610310E+01  1.1900069E+00  3.7672145E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -1.5092290E-06 -9.5812347E+01 -8.9305204E+00  9.4326811E-01  3.7672145E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -1.1276316E-06 -1.3570074E+02 -2.9975842E+00  7.0476972E-01  3.7672145E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -7.6470770E-07 -1.3905201E+02  1.2601791E+00  4.7794231E-01  3.7672145E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -4.2091854E-07 -1.1762484E+02  3.9278382E+00  2.6307409E-01  3.7672145E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -9.3315545E-08 -8.2558281E+01  5.0848648E+00  5.8322215E-02  3.7672145E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  2.2292675E-07 -4.4467167E+01  4.7932396E+00 -1.3932922E-01  3.7672145E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  5.3304999E-07 -1.3598267E+01  3.0922920E+00 -3.3315624E-01  3.7672145E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  8.4130200E-07  0.0000000E+00  0.0000000E+00 -5.2581375E-01  3.7672145E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  3.0000000E+04  4.2173101E-01  2.9286693E+06  3.0000000E+04 -2.6628648E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  6.0000000E+04  1.9670383E+00  6.4285416E+06  6.0000000E+04 -1.2379411E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  4.0000000E+04  1.5925248E-01 -3.4651093E+06  4.0000000E+04 -1.7347235E-17                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
