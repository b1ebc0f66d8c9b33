#pragma once

#include "core/print/escritor_pagina.h"

#include <QString>

#include <vector>

namespace arv::impressao {

// A writer that prints nothing and records every operation with its position,
// for tests. Every character is one column wide, so column arithmetic is exact.
class EscritorGravador final : public EscritorPagina {
public:
    struct Medidas {
        double caractere = 10;        // width of every character and of a print column
        double linha = 20;            // text height
        double larguraRetrato = 1400; // printable page, portrait
        double alturaRetrato = 2000;
        double larguraPaisagem = 2000; // printable page, landscape
        double alturaPaisagem = 1400;
    };

    struct Operacao {
        enum class Tipo { Texto, FimLinha, NovaPagina, FimDocumento, Fonte, Orientacao };
        Tipo tipo = Tipo::Texto;
        QString texto;    // the text printed; the font name for Fonte
        double x = 0;     // position where the text went, or where the line ended
        double y = 0;
        int pagina = 0;   // page the operation happened on
        double tamanho = 0; // font size (Fonte)
        bool negrito = false;
        Orientacao orientacao = Orientacao::Retrato;
    };

    EscritorGravador() = default;
    explicit EscritorGravador(Medidas m) : medidas_(m) {}

    double larguraTexto(const QString &texto) const override { return texto.size() * medidas_.caractere; }
    double alturaTexto() const override { return medidas_.linha; }
    double larguraPagina() const override;
    double alturaPagina() const override;

    const std::vector<Operacao> &operacoes() const { return operacoes_; }
    // Only the printed texts, in order.
    std::vector<Operacao> textos() const;
    // The texts printed on one line (same page and y), joined in order.
    QString textoDaLinha(int pagina, double y) const;
    // The print column at which an x position lies (the inverse of posicaoColuna for columns >= 1).
    int coluna(double x) const { return static_cast<int>(x / medidas_.caractere) + 1; }
    void limpar() { operacoes_.clear(); }

protected:
    double larguraColuna() const override { return medidas_.caractere; }
    void desenhar(double x, double y, const QString &texto) override;
    void aoNovaPagina() override;
    void aoEncerrar() override;
    void aoMudarFonte() override;
    void aoMudarOrientacao() override;
    void aoTerminarLinha() override;

private:
    void registrar(Operacao::Tipo tipo, const QString &texto = QString());

    Medidas medidas_;
    std::vector<Operacao> operacoes_;
};

} // namespace arv::impressao
