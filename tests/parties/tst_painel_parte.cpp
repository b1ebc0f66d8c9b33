#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"

#include "teste_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace arv;
using namespace arv::partes;
using teste::Servicos;

namespace {

// Clients as a registry would give them: the head office of the branch
// picker's demo rows and a single registration.
FonteParte fonteClientes(int *listagens)
{
    FonteParte f;
    f.preencherNomes = [listagens](QComboBox *nomes, const QString &tipo) {
        ++*listagens;
        if (tipo == u"CLIENTE")
            nomes->addItems({QStringLiteral("DISTRIBUIDORA CENTRAL DE SUPRIMENTOS LTDA"),
                             QStringLiteral("PAPELARIA AVULSA ME"), QStringLiteral("SUMIU")});
    };
    f.codigoTipo = [](const QString &tipo) -> std::optional<QString> {
        return tipo == u"CLIENTE" ? std::optional<QString>(QStringLiteral("1")) : std::nullopt;
    };
    f.localizar = [](const QString &, const QString &nome) -> std::optional<ParteDoNome> {
        if (nome.startsWith(u"DISTRIBUIDORA"))
            return ParteDoNome{QStringLiteral("1001"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1001"),
                               nome};
        if (nome == u"PAPELARIA AVULSA ME")
            return ParteDoNome{QStringLiteral("1010"), QStringLiteral("1"), QStringLiteral("1"), QString(), nome};
        return std::nullopt; // "SUMIU": deleted since the list was read
    };
    return f;
}

void escolher(QComboBox *c, const QString &texto)
{
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    c->setCurrentIndex(i);
}

} // namespace

class tst_PainelParte : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    int listagens_ = 0;

    std::unique_ptr<PainelParte> painel(PainelParte::Exibicao e)
    {
        listagens_ = 0;
        auto p = std::make_unique<PainelParte>(sessao_, fonteClientes(&listagens_), e);
        p->definirTipos({QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR")});
        p->show();
        return p;
    }

private Q_SLOTS:
    void initTestCase()
    {
        teste::BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"),
                                                   QStringLiteral("db/demo/arventis/produtos.sql"));
    }
    void init() { Servicos::atual().limpar(); }

    // Type, then name: the party's codes, the chosen party in place of the lists.
    void escolheParte()
    {
        auto p = painel(PainelParte::Exibicao::Alternada);
        QSignalSpy escolhida(p.get(), &PainelParte::parteEscolhida);
        QVERIFY(p->FRARAZAO->isVisible() && !p->FRAMOSTRARRS->isVisible());
        escolher(p->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        p->CMBTIPORAZAO_Click();
        QCOMPARE(p->CMBRAZAOSOCIAL->count(), 3);
        QCOMPARE(p->CMBRAZAOSOCIAL->currentIndex(), -1);
        QCOMPARE(p->parte.IDtRS, QStringLiteral("1"));
        escolher(p->CMBRAZAOSOCIAL, QStringLiteral("PAPELARIA AVULSA ME"));
        p->CMBRAZAOSOCIAL_Click();
        QCOMPARE(p->parte.CRS, QStringLiteral("1010"));
        QCOMPARE(p->parte.IDcRS, QStringLiteral("1"));
        QCOMPARE(p->parte.MATRIZ, QStringLiteral("PAPELARIA AVULSA ME"));
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), QStringLiteral("PAPELARIA AVULSA ME"));
        QCOMPARE(p->LBLTIPORAZAO->text(), QStringLiteral("CLIENTE"));
        QVERIFY(!p->FRARAZAO->isVisible() && p->FRAMOSTRARRS->isVisible());
        // No hint over the chosen party unless the screen gives one.
        QCOMPARE(p->LBLRAZAOSOCIAL->toolTip(), QString());
        QCOMPARE(p->LBLTIPORAZAO->toolTip(), QString());
        QCOMPARE(PainelParte::dicaLimpar(),
                 QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
        QCOMPARE(escolhida.count(), 1);
        QVERIFY(Servicos::atual().navegador.abertas().isEmpty());

        // A click on the party chosen goes back to the lists, its names read again.
        QSignalSpy clique(p.get(), &PainelParte::rotuloClicado);
        QTest::mouseClick(p->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(clique.count(), 1);
        p->reiniciarEscolha();
        QVERIFY(p->parte.CRS.isEmpty() && p->LBLRAZAOSOCIAL->text().isEmpty());
        QVERIFY(p->FRARAZAO->isVisible() && !p->FRAMOSTRARRS->isVisible());
        QCOMPARE(listagens_, 2);
    }

    // The chosen name's letters shrink with its length, so that a long name stays
    // whole: under 20 characters 14 points, under 40 12, under 50 10, else 8.
    void fonteDoNomePeloTamanho_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("pontos");
        for (const auto &[tamanho, pontos] :
             std::initializer_list<std::pair<int, int>>{{19, 14}, {20, 12}, {39, 12}, {40, 10}, {49, 10}, {50, 8}})
            QTest::addRow("%d letras", tamanho) << tamanho << pontos;
    }
    void fonteDoNomePeloTamanho()
    {
        QFETCH(int, tamanho);
        QFETCH(int, pontos);
        const QString nome(tamanho, u'A');
        FonteParte f;
        f.preencherNomes = [nome](QComboBox *nomes, const QString &) { nomes->addItem(nome); };
        f.localizar = [](const QString &, const QString &n) -> std::optional<ParteDoNome> {
            return ParteDoNome{QStringLiteral("1010"), QStringLiteral("1"), QStringLiteral("1"), QString(), n};
        };
        PainelParte p(sessao_, f, PainelParte::Exibicao::Alternada);
        p.definirTipos({QStringLiteral("CLIENTE")});
        p.show();
        escolher(p.CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        p.CMBTIPORAZAO_Click();
        escolher(p.CMBRAZAOSOCIAL, nome);
        p.CMBRAZAOSOCIAL_Click();
        QCOMPARE(p.LBLRAZAOSOCIAL->text(), nome);
        QCOMPARE(p.LBLRAZAOSOCIAL->font().pointSize(), pontos);
    }

    // A name that finds no party (gone since the list was read) changes nothing:
    // the party chosen before stays, codes and name, and no picker opens.
    void nomeSemParteMantemAnterior_data()
    {
        QTest::addColumn<int>("exibicao");
        QTest::addColumn<QString>("anterior");
        QTest::newRow("together, single party") << int(PainelParte::Exibicao::Conjunta) << "PAPELARIA AVULSA ME";
        QTest::newRow("alternating, single party") << int(PainelParte::Exibicao::Alternada) << "PAPELARIA AVULSA ME";
        QTest::newRow("together, head office") << int(PainelParte::Exibicao::Conjunta)
                                               << "DISTRIBUIDORA CENTRAL DE SUPRIMENTOS LTDA";
        QTest::newRow("together, none before") << int(PainelParte::Exibicao::Conjunta) << QString();
        QTest::newRow("alternating, none before") << int(PainelParte::Exibicao::Alternada) << QString();
    }
    void nomeSemParteMantemAnterior()
    {
        QFETCH(int, exibicao);
        QFETCH(QString, anterior);
        const auto e = static_cast<PainelParte::Exibicao>(exibicao);
        auto p = painel(e);
        escolher(p->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        p->CMBTIPORAZAO_Click();
        if (!anterior.isEmpty()) {
            escolher(p->CMBRAZAOSOCIAL, anterior);
            p->CMBRAZAOSOCIAL_Click();
            // The head office's picker opened and closed; what follows opens none.
            Servicos::atual().limpar();
        }
        const ParteEscolhida antes = p->parte;
        const QString tipoMostrado = p->LBLTIPORAZAO->text();
        // The user may be back at the lists with the earlier party still held.
        p->FRARAZAO->show();
        QSignalSpy escolhida(p.get(), &PainelParte::parteEscolhida);
        escolher(p->CMBRAZAOSOCIAL, QStringLiteral("SUMIU"));
        p->CMBRAZAOSOCIAL_Click();
        QCOMPARE(p->parte.CRS, antes.CRS);
        QCOMPARE(p->parte.IDtRS, antes.IDtRS);
        QCOMPARE(p->parte.IDcRS, antes.IDcRS);
        QCOMPARE(p->parte.CMZ, antes.CMZ);
        QCOMPARE(p->parte.MATRIZ, antes.MATRIZ);
        QCOMPARE(p->parte.tipoEscolha, antes.tipoEscolha);
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), anterior);
        QCOMPARE(p->LBLTIPORAZAO->text(), tipoMostrado);
        QVERIFY(Servicos::atual().navegador.abertas().isEmpty());
        // A name still held is shown as the chosen party again; none leaves the lists.
        QCOMPARE(escolhida.count(), anterior.isEmpty() ? 0 : 1);
        QVERIFY(p->FRAMOSTRARRS->isVisible() == (e == PainelParte::Exibicao::Conjunta || !anterior.isEmpty()));
        QVERIFY(p->FRARAZAO->isVisible() == (e == PainelParte::Exibicao::Conjunta || anterior.isEmpty()));
    }

    // Keys at the name list: a typed letter picks no party and looks none up (the
    // list shows no name, no codes, nothing chosen); the arrow keys still pick, as
    // the mouse does.
    void teclasNaListaDeNomes_data()
    {
        QTest::addColumn<QString>("letras");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("crs");
        QTest::newRow("letter") << "P" << 0 << "" << "";
        QTest::newRow("letters") << "pa" << 0 << "" << "";
        QTest::newRow("letter of a head office") << "D" << 0 << "" << "";
        QTest::newRow("arrow down") << "" << int(Qt::Key_Down) << "DISTRIBUIDORA CENTRAL DE SUPRIMENTOS LTDA"
                                    << "1001";
    }
    void teclasNaListaDeNomes()
    {
        QFETCH(QString, letras);
        QFETCH(int, tecla);
        QFETCH(QString, nome);
        QFETCH(QString, crs);
        auto p = painel(PainelParte::Exibicao::Conjunta);
        // Wired as the screens wire it.
        connect(p->CMBRAZAOSOCIAL, &QComboBox::activated, p.get(), [&p] { p->CMBRAZAOSOCIAL_Click(); });
        escolher(p->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        p->CMBTIPORAZAO_Click();
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.get()));
        p->CMBRAZAOSOCIAL->setFocus();
        QSignalSpy escolhida(p.get(), &PainelParte::parteEscolhida);
        if (!letras.isEmpty())
            QTest::keyClicks(p->CMBRAZAOSOCIAL, letras);
        if (tecla)
            QTest::keyClick(p->CMBRAZAOSOCIAL, Qt::Key(tecla));
        QCOMPARE(p->CMBRAZAOSOCIAL->currentText(), nome);
        QCOMPARE(p->parte.CRSDoNome, crs);
        QCOMPARE(p->LBLTIPORAZAO->text(), nome.isEmpty() ? QString() : QStringLiteral("CLIENTE"));
        QCOMPARE(Servicos::atual().navegador.abertas().size(), nome.isEmpty() ? 0 : 1);
        if (nome.isEmpty()) {
            QCOMPARE(escolhida.count(), 0);
            QCOMPARE(p->LBLRAZAOSOCIAL->text(), QString());
        }
    }

    // A head office opens the branch picker, which reads the head office from the
    // panel; what comes back depends on the title the picker knows the screen by.
    void matrizAbreFiliais_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tipoEscolha");
        QTest::addColumn<int>("filiais");
        QTest::newRow("contato") << "CADASTRO CONTATO"
                                 << "1003"
                                 << "FILIAL SANTOS"
                                 << "FILIAL" << 3;
        QTest::newRow("sem titulo") << ""
                                    << "1001"
                                    << "DISTRIBUIDORA CENTRAL DE SUPRIMENTOS LTDA"
                                    << "" << 0;
    }
    void matrizAbreFiliais()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, crs);
        QFETCH(QString, nome);
        QFETCH(QString, tipoEscolha);
        QFETCH(int, filiais);
        auto p = painel(PainelParte::Exibicao::Alternada);
        p->definirTituloFilial(titulo);
        int listadas = -1;
        Servicos::atual().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            listadas = f->CMBRAZAO->count();
            const int i = f->CMBRAZAO->findText(QStringLiteral("FILIAL SANTOS"));
            if (i >= 0) {
                f->CMBRAZAO->setCurrentIndex(i);
                Q_EMIT f->CMBRAZAO->activated(i);
            } else {
                f->OPTMATRIZ->click();
            }
            f->BtConfirma->click();
            return d->result();
        });
        escolher(p->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        p->CMBTIPORAZAO_Click();
        escolher(p->CMBRAZAOSOCIAL, QStringLiteral("DISTRIBUIDORA CENTRAL DE SUPRIMENTOS LTDA"));
        p->CMBRAZAOSOCIAL_Click();
        QCOMPARE(Servicos::atual().navegador.abertas().size(), 1);
        QCOMPARE(listadas, filiais);
        QCOMPARE(p->parte.CRS, crs);
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), nome);
        QCOMPARE(p->parte.tipoEscolha, tipoEscolha);
        // The head office the choice was made from stays known.
        QCOMPARE(p->parte.CMZ, QStringLiteral("1001"));
        QCOMPARE(p->parte.IDcRS, QStringLiteral("3"));
        QVERIFY(p->FRAMOSTRARRS->isVisible());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }
};

ARV_TEST_MAIN(tst_PainelParte)
#include "tst_painel_parte.moc"
