#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "services/agenda/sis_frmdiario.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::SIS_FRMDIARIO;

class tst_SisFrmDiario : public QObject {
    Q_OBJECT

private:
    db::Sessao sessao_;
    std::unique_ptr<Tela> tela_;

    Tela *abrir()
    {
        tela_ = std::make_unique<Tela>(sessao_);
        tela_->show();
        return tela_.get();
    }

    static QStringList botoesVistos(const Tela *t)
    {
        QStringList r;
        for (QPushButton *b : t->findChildren<QPushButton *>())
            if (b->isVisible())
                r << b->objectName();
        r.sort();
        return r;
    }

private Q_SLOTS:
    void cleanup()
    {
        tela_.reset();
        teste::Servicos::atual().limpar();
    }

    void abreSoComAjudaESair()
    {
        Tela *t = abrir();
        QCOMPARE(t->windowTitle(), u"AGENDA DE COMPROMISSO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLSELECAOTXT->text(), u"AGENDA DE COMPROMISSO"_s);
        QCOMPARE(t->textoPRC(), u"220001"_s);
        QCOMPARE(t->CMBSEL->count(), 1);
        QCOMPARE(t->CMBSEL->itemText(0), u"COMPROMISSOS"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGLA A TELA DE AJUDA"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->CMBOPCAO->isVisible());
        QCOMPARE(botoesVistos(t), (QStringList{u"BTAJUDA"_s, u"BtSair"_s}));
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    // Choosing an action, or "AJUDA", changes nothing.
    void acaoNaoMudaNada()
    {
        Tela *t = abrir();
        escolher(t->CMBSEL, u"COMPROMISSOS"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->textoPSE(), QString());
        QTest::mouseClick(t->BTAJUDA, Qt::LeftButton);
        QCOMPARE(botoesVistos(t), (QStringList{u"BTAJUDA"_s, u"BtSair"_s}));
        QTest::mouseClick(t->BtSair, Qt::LeftButton);
        QVERIFY(!t->isVisible());
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // Without its procedure documented the combo stays empty and the user is told once.
    void semProcedimento()
    {
        auto &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_ast_procedimento SET SIT_REG = 'X' WHERE CFS = 220"_s);
        Tela *t = abrir();
        b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_ast_procedimento SET SIT_REG = 'E' WHERE CFS = 220"_s);
        QCOMPARE(t->LBLSELECAOTXT->text(), u"NÃO OBTIDO-STR"_s);
        QCOMPARE(t->CMBSEL->count(), 0);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    }
};

ARV_TEST_MAIN(tst_SisFrmDiario)
#include "tst_sis_frmdiario.moc"
